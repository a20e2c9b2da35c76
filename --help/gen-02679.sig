nat : type.
nz : nat.
s : nat -> nat.
v : nat -> type.
vn : v nz.
cons : nat -> v N -> v (s N).
v2 : v nz = vn.
w : v (s (s (s nz))) = cons nz (cons (s (s nz)) (cons (s (s nz)) vn)).
eql : {n : nat} v n -> v n -> type.
eql/refl : eql _ V V.
ev : eql nz vn vn = eql/refl.
grow : {n : nat} v n -> v (s n) = [n] [x1] cons nz x1.
p1 : v (s nz) = grow nz vn.
exp : type.
fn : (exp -> exp) -> exp. apply : exp -> exp -> exp.
size : exp -> nat -> type.
sz/a : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (s N1).
sz/l : ({x} size x (s nz) -> size (F x) N) -> size (fn F) (s N).
sz1 : size (fn ([y] apply y y)) (s (s (s nz))) = sz/l ([y] [h] sz/a h h).
unit : type.
mk : nat -> nat -> unit.
tree : type.
tt : tree.
node : tree.
f : nat = nz.
