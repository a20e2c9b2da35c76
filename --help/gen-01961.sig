%% random signature, 8 declarations
peano : type.

zero : peano.
suc : peano -> peano.
same : peano -> peano -> type.
refl : {m : peano} same m m.
eq1 : same (suc (suc (suc zero))) (suc (suc (suc zero))) = refl (suc (suc (suc zero))).
eq1'2 : same (suc zero) (suc zero) = refl _.
pf : same (suc (suc zero)) (suc (suc zero)) = refl (suc (suc zero)).
