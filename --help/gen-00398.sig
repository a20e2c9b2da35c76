%% random signature, 9 declarations
peano : type.
o : peano.
succ : peano -> peano.
k : peano = succ (succ o). one : peano = o.

dbl : peano -> peano = [w] succ w. same : peano -> peano -> type.
refl : {m : peano} same m m.
eq1 : same (dbl (succ (succ (succ one)))) (succ (succ (succ (succ one)))) = refl (succ (succ (succ (succ o)))).
