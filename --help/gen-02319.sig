num : type. zero : num.
suc : num -> num.
list : num -> type.
vn : list zero.
cons : num -> list N -> list (suc N).
v : list zero = vn. w : list (suc (suc zero)) = cons (suc (suc zero)) (cons (suc (suc zero)) vn).
grow : {m : num} list m -> list (suc m) = [m] [x1] cons (suc (suc zero)) x1. gv : list (suc zero) = grow zero vn.
