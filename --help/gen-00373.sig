peano : type.
z : peano.
s : peano -> peano.
eq : peano -> peano -> type.
refl : eq N N.
eq1 : eq (s (s (s z))) (s (s (s z))) = refl.   %% comment
e : eq (s (s (s z))) (s (s (s z))) = refl.
