num : type.
nz : num.
s : num -> num.
two : num = s nz. three : num = s (s nz).
one : num = nz.
add : num -> num = [x] s (s x).

inc : num -> num = [x] s x. exp : type.
fn : (exp -> exp) -> exp.
ap : exp -> exp -> exp.
depth : exp -> num -> type.
depth/ap : depth E1 N1 -> depth E2 N2 -> depth (ap E1 E2) (s N1).

sz/l : ({y} depth y (s nz) -> depth (F y) N) -> depth (fn F) (s N).
ex : depth (fn ([v] ap v v)) (s (s (s nz))) = sz/l ([v] [k] depth/ap k k).
d : depth (fn ([y] ap y y)) (s (s nz)) = sz/l ([y] [k] depth/ap k k).
d2 : depth (fn ([v] ap (fn ([q] q)) v)) (s (s (s three))) = sz/l ([v] [k] depth/ap (sz/l ([q] [g] g)) k).
tag : num -> type.
lbl : {x} tag x.
chk : {m} tag m -> type.
used : chk _ (lbl three).
unsolved : tag _.
tree : type.
tt : tree -> tree -> tree.
node : num -> tree.
ff : tree.
bool : type.
leaf : bool -> bool.
node2 : tree -> bool.
def : num -> bool = [a] leaf (leaf (node2 (node a))).
k : num -> tree = [y] s y. g : num -> bool -> bool = [y] [x] y.   %% comment
f : tree -> tree -> bool = [w] [w] node2 ff.
