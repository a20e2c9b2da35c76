%% random signature, 10 declarations
peano : type.
o : peano.
succ : peano -> peano.

one : peano = succ o.
plus2 : peano -> peano = [w] succ (succ (succ w)).
dbl : peano -> peano = [a] succ a.
eq : peano -> peano -> type.
eq/refl : eq N N.
eq1 : eq (succ (succ (succ one))) (succ (succ (succ (succ o)))) = eq/refl.
f : peano -> peano = [x] o.
