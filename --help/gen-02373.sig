peano : type.
zero : peano.
succ : peano -> peano.
id : peano -> peano -> type.
refl : {n : peano} id n n. e : id (succ zero) (succ zero) = refl _.
