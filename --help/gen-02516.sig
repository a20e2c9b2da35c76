%% random signature, 24 declarations
num : type.
z : num.
succ : num -> num.
two : num = succ (succ z).
plus2 : num -> num = [x] succ (succ (succ x)).
plus2'2 : num -> num = [v : num] succ (succ (succ (plus2 v))).
tm : type.
lam : (tm -> tm) -> tm.
ap : tm -> tm -> tm.
depth : tm -> num -> type.
sz/a : depth E1 N1 -> depth E2 N2 -> depth (ap E1 E2) (succ N1).   %% comment
sl : ({y} depth y (succ z) -> depth (F y) N) -> depth (lam F) (succ N). ex : depth (lam ([y] ap (lam ([q] q)) y)) (succ (succ (succ (succ z)))) = sl ([y] [k] sz/a (sl ([q] [g] g)) k).
idt : tm = lam ([y] ap y y).
d : depth idt (plus2 z) = sl ([y] [k] sz/a k k).
ex_t : tm = lam ([v] v).
ex2 : depth ex_t two = sl ([v] [k] k).
eq : num -> num -> type.
eq/refl : eq N N.
e : eq (succ z) (succ z) = eq/refl.
e2 : eq (plus2 (succ z)) (succ (succ (succ (succ z)))) = eq/refl.

is : num -> type.
isc : is (succ z).
pq : is (succ z) = isc.

