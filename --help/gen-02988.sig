peano : type. z : peano.
succ : peano -> peano.
eq : peano -> peano -> type.
eq/refl : {n : peano} eq n n.
e : eq z (succ z) = eq/refl _.
k : peano -> peano -> peano = [a] [w] w.
def : peano -> peano -> peano = [a] [w] z.
