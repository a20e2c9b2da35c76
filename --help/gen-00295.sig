peano : type.
zero : peano.
succ : peano -> peano.
three : peano = succ (succ (succ (succ zero))).
same : peano -> peano -> type.
refl : same N N.
eq1 : same zero zero = refl.
