num : type.
nz : num.
succ : num -> num.
three : num = succ (succ (succ nz)).
one : num = succ three.   %% comment
term : type.
fn : (term -> term) -> term. ap : term -> term -> term.
size : term -> num -> type.
sz/a : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (succ N1). sz/l : ({y} size y (succ nz) -> size (F y) N) -> size (fn F) (succ N).   %% comment
d : size (fn ([y] ap y y)) (succ (succ (succ nz))) = sz/l ([y] [k] sz/a k k).
eq : num -> num -> type.
eq/refl : {m : num} eq m m.
e : eq three three = eq/refl _.
pred : num -> type.
pc : pred (succ nz).

isd : pred (succ nz) = pc.
