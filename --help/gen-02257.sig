peano : type.
nz : peano.
s : peano -> peano.
three : peano = s (s (s nz)).
dbl : peano -> peano = [a] s (s a).
sum : peano -> peano -> peano -> type.
sum/z : sum nz N N.
sum_s : sum M N P -> sum (s M) N (s P).
one+one : sum nz (s nz) (s nz) = sum/z.
double : peano -> peano -> type.

twice/i : sum N N Mx -> double N Mx.

d2 : double (s nz) (s (s nz)) = twice/i (sum_s sum/z).
