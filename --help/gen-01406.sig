%% random signature, 8 declarations
peano : type. z : peano.
succ : peano -> peano. id : peano -> peano -> type.
rf : {n : peano} id n n.
eq1 : id (succ (succ (succ (succ z)))) (succ (succ (succ (succ z)))) = rf (succ (succ (succ (succ z)))).
q : id z z = rf z.
q2 : id (succ z) (succ z) = rf (succ z). 