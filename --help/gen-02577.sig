num : type.
zero : num.
suc : num -> num.
plus : num -> num -> num -> type. pz : plus zero N N.
plus_s : plus M N Px -> plus (suc M) N (suc Px).
d : plus (suc (suc zero)) (suc zero) (suc (suc (suc zero))) = plus_s (plus_s pz).

der : plus (suc (suc zero)) zero (suc (suc zero)) = plus_s (plus_s pz).
dbl : num -> num -> type. twice/i : plus N N M2 -> dbl N M2.
d2 : dbl zero zero = twice/i pz.
h : num -> num -> num = [y] [a] zero.
