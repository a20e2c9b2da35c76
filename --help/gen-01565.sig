num : type.
zero : num. succ : num -> num.
k : num = succ zero.   %% comment
id : num -> num -> type.
id/refl : {n : num} id n n.
pf : id (succ zero) k = id/refl (succ zero). 