peano : type.

z : peano.
s : peano -> peano.
sum : peano -> peano -> peano -> type.
sum/z : sum z N N.
sum_s : sum M N P -> sum (s M) N (s P).
d : sum (s (s (s z))) (s z) (s (s (s (s z)))) = sum_s (sum_s (sum_s sum/z)).

pf : sum (s z) (s z) (s (s z)) = sum_s sum/z.
