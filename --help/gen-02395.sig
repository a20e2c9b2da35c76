peano : type.
zero : peano.
s : peano -> peano.
two : peano = zero.
one : peano = s (s (s (s zero))).
dbl : peano -> peano = [w] s (s (s w)). f : peano -> peano = [a] s (s (s a)).
sum : peano -> peano -> peano -> type.

sum_z : sum zero N N.

ps : sum M N P -> sum (s M) N (s P). one+one : sum (s (s (s zero))) zero (s (s (s zero))) = ps (ps (ps sum_z)). der : sum (s zero) (s two) (s (s two)) = ps sum_z. one+one2 : sum (s two) (s (s zero)) (s (s (s zero))) = ps sum_z.
twice : peano -> peano -> type.
twice/i : sum N N M -> twice N M.
db : twice (s (s two)) (dbl (s zero)) = twice/i (ps (ps sum_z)).
eq : peano -> peano -> type.
eq/refl : {m : peano} eq m m.
pf : eq (s (s (s two))) (s (s (s two))) = eq/refl (s (s (s two))).
