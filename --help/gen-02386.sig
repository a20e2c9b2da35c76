num : type.
z : num.

succ : num -> num.
k : [x] num = succ (succ (succ (succ z))).
k2 : num = succ (succ (succ (succ z))).
k3 : num = succ (succ (succ z)). same : num -> num -> type.
rf : {n : num} same n n. eq1 : same (succ z) (succ z) = rf _.
q : same (succ (succ z)) (succ (succ z)) = rf _.
pf : same (succ z) (succ z) = rf _.
