peano : type.
z : peano.

suc : peano -> peano.
eq : peano -> peano -> type.   %% comment
eq/refl : eq N N.
pf : eq (suc (suc z)) (suc (suc z)) = eq/refl.
eq1 : eq (suc (suc (suc (suc z)))) (suc (suc (suc (suc z)))) = eq/refl. 