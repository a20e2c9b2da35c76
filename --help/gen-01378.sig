%% random signature, 34 declarations
num : type.
z : num.
succ : num -> num.
c : num = succ (succ z).
three : num = z.
m : num = three.
f : num -> num = [x] succ (succ x).
add : num -> num = [v] succ (succ (succ v)).
v : num -> type.
vn : v z. vc : num -> v N -> v (succ N).
xs : v c = vc z (vc (succ (succ m)) vn).
xs2 : v (succ (succ z)) = vc (succ (succ z)) (vc (succ three) vn).
append : {i : num} {n : num} {p : num} v i -> v n -> v p -> type.

an : append z N N vn V V.
cat/c : append M N P V W U -> append (succ M) N (succ P) (vc X V) W (vc X U).
ap : append _ _ _ (vc (succ z) (vc z vn)) vn (vc (succ z) (vc z vn)) = cat/c (cat/c an).
eqv : v N -> v N -> type.

eqv/refl : {n : num} {w} eqv w w.
eq1 : eqv vn vn = eqv/refl _ _.
push : {n : num} v n -> v (succ n) = [n] [w] vc m w.
p1 : v (succ m) = push z vn.
exp : type.
abs : (exp -> exp) -> exp.
at : exp -> exp -> exp.
size : exp -> num -> type.
sa : size E1 N1 -> size E2 N2 -> size (at E1 E2) (succ N1).
sz/l : ({y : exp} size y (succ z) -> size (F y) N) -> size (abs F) (succ N).
d : size (abs ([y] at (abs ([q] q)) y)) (succ (succ (succ (succ z)))) = sz/l ([y] [k] sa (sz/l ([q] [g] g)) k).
tree : type.
tt : tree -> tree.
leaf : num -> tree. tt2 : num -> tree -> tree.   %% comment
f2 : tree -> tree -> num = [y] [y] succ z.
