num : type.
z : num.

succ : num -> num.
f : num -> num = [a] succ (succ a).
inc : num -> num = [v] succ (succ v).
vec : num -> type. nil : vec z.
vc : num -> vec N1 -> vec (succ N1).
pair : vec (succ (succ (succ z))) = vc (succ (succ z)) (vc z (vc (succ (succ z)) nil)).
xs : vec (succ (succ z)) = vc (succ (succ z)) (vc (succ z) nil).
app : {m : num} {n : num} {k : num} vec m -> vec n -> vec k -> type.
app/nil : app z N N nil V V.
cat/c : app M N P V W U -> app (succ M) N (succ P) (vc X V) W (vc X U).
ap : app (succ z) z (succ z) (vc z nil) nil (vc z nil) = cat/c app/nil.
eql : {n : num} vec n -> vec n -> type.
eqv/r : eql _ V V.
ev : eql (succ z) (vc (succ (succ z)) nil) (vc (succ (succ z)) nil) = eqv/r.
grow : {n : num} vec n -> vec (succ n) = [n] [v] vc (succ (succ z)) v.
gv : vec (succ z) = grow z nil.
tm : type.
lam : (tm -> tm) -> tm.
ap2 : tm -> tm -> tm.
depth : tm -> num -> type.
sz/a : depth E1 N1 -> depth E2 N2 -> depth (ap2 E1 E2) (succ N1).
sl : ({y} depth y (succ z) -> depth (F y) N) -> depth (lam F) (succ N).
ex : depth (lam ([v] ap2 v v)) (succ (succ (succ z))) = sl ([v] [k] sz/a k k).
