num : type.
nz : num.
suc : num -> num. one : num = suc (suc (suc nz)).

add : num -> num = [a] suc (suc (suc a)).
list : num -> type. nil : list nz.
vcons : num -> list N -> list (suc N).
w : list one = vcons (suc (suc nz)) (vcons (suc (suc nz)) (vcons nz nil)). eqv : list N -> list N -> type.
eqv/r : {n : num} {v} eqv v v.
ev : eqv (vcons (suc (suc nz)) (vcons (suc nz) nil)) (vcons nz (vcons (suc nz) nil)) = eqv/r _ _.
pad : {m : num} list m -> list (suc m) = [m] [v] vcons (suc nz) v.
p1 : list (suc nz) = pad nz nil. 