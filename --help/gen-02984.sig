peano : type.
z : peano.
succ : peano -> peano.
id : peano -> peano -> type.
id/refl : {m : peano} id m m.
q : id (succ z) z = id/refl _.
q2 : id z z = id/refl _.
