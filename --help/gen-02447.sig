peano : type.
z : peano.
s : peano -> peano.
eq : peano -> peano -> type. eq/refl : eq N N. eq1 : eq (s (s (s z))) (s (s (s z))) = eq/refl. eq1'2 : eq (s (s z)) (s (s z)) = eq/refl. pf : eq (s (s z)) (s (s z)) = eq/refl. 