num : type.
o : num.
suc : num -> num.
m : num = suc o.
list : num -> type. vn : list o.
vc : num -> list N -> list (suc N).
v : list m = vn.
app : {i : num} {n : num} {p : num} list i -> list n -> list p -> type.
app/nil : app _ _ _ vn V V.
ac : app _ _ _ V W U -> app _ _ _ (vc X V) W (vc X U).
ap : app m o (suc o) (vc (suc o) vn) vn (vc (suc o) vn) = ac app/nil.
eqv : {n : num} list n -> list n -> type. eqv/r : {n : num} {w} eqv n w w.
e : eqv _ (vc (suc m) vn) (vc (suc m) vn) = eqv/r _ _.
pad : {n : num} list n -> list (suc n) = [n] [w] vc o w.
gv : list (suc o) = pad o vn.

