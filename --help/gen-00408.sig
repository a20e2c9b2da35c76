peano : type. zero : peano.
s : peano -> peano. pl : peano -> peano -> peano -> type.
pz : pl zero N N.
pl/s : pl Mx N P -> pl (s Mx) N (s P).
der : pl (s (s zero)) (s (s (s zero))) (s (s (s (s (s zero))))) = pl/s (pl/s pz). one+one : pl (s (s (s zero))) zero (s (s (s zero))) = pl/s (pl/s (pl/s pz)).
twice : peano -> peano -> type.
di : pl N N M -> twice N M.
dd : twice (s (s zero)) (s (s (s (s zero)))) = di (pl/s (pl/s pz)).
eq : peano -> peano -> type.
eq/refl : eq N N.
q : eq zero zero = eq/refl.
e : eq zero zero = eq/refl.
tag : peano -> type.
mk : {x : peano} tag x.
chk : {y} tag y -> type.
used : chk _ (mk (s zero)).
