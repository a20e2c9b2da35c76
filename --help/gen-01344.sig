num : type. nz : num.
suc : num -> num.
two : num = suc (suc (suc (suc nz))).
dbl : num -> num = [w] suc (suc w).
list : num -> type.
nil : list nz.
vc : num -> list N -> list (suc N).
w : list nz = nil. v : list (suc (suc nz)) = vc (suc (suc nz)) (vc nz nil).
eqv : {n : num} list n -> list n -> type.
eqv/r : {n : num} {x1} eqv n x1 x1.
e : eqv (suc nz) (vc (suc nz) nil) (vc (suc nz) nil) = eqv/r _ _. grow : {n : num} list n -> list (suc n) = [n] [x1] vc (suc nz) x1.
gv : list (suc (suc nz)) = grow (suc nz) (vc nz nil).
unit : type.
red : num -> unit -> unit.
leaf : unit.
tree : type.
leaf2 : tree.
ff : num -> tree.
node : num -> num -> tree.
h : num -> tree = [a] ff nz. k : num -> tree -> num = [a] [a] nz.
