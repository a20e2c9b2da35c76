num : type.
z : num.
succ : num -> num.
c : num = succ (succ (succ (succ z))).
c2 : num = succ z.
f : num -> num = [x] succ x.
v : num -> type.
vn : v z.
vc : num -> v N -> v (succ N).
ys : v (succ (succ z)) = vc (succ z) (vc c2 vn).
ys2 : v (succ z) = vc z vn.   %% comment
same : {n : num} v n -> v n -> type.
eqv/r : {n : num} {w} same n w w. eq1 : same _ (vc z (vc c2 vn)) (vc z (vc c2 vn)) = eqv/r _ _.
id : num -> num -> type.
rf : {n : num} id n n.
q : id (succ (succ c2)) (succ (succ c2)) = rf _.
e : id (f (succ (succ c2))) (succ (succ (succ (succ z)))) = rf _.
eq1'2 : id (f (succ c2)) (succ (succ c2)) = rf _. bool : type.
red : bool.
bool2 : type.
tt : bool -> bool2.
leaf : bool2 -> bool2.

tt2 : bool2.
h : bool2 = leaf (leaf (leaf (leaf tt2))). c2 : num = succ z.
h2 : bool -> bool2 = [y] tt2.
k : bool2 = leaf h.
g : num -> num -> bool = [b] [w] red.
