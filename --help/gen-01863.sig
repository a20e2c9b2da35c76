peano : type. z : peano.
s : peano -> peano.
sum : peano -> peano -> peano -> type.
sum_z : sum z N N.
sum_s : sum M N P -> sum (s M) N (s P). sum2 : sum (s (s z)) z (s (s z)) = sum_s (sum_s sum_z).
one+one : sum (s z) (s (s (s z))) (s (s (s (s z)))) = sum_s sum_z.
double : peano -> peano -> type.
di : sum N N M -> double N M.
dd : double (s z) (s (s z)) = di (sum_s sum_z).
mark : peano -> type.
tagged : {x} mark x.
holds : {y} mark y -> type.
ok1 : holds _ (tagged (s z)).
