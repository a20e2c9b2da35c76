nat : type.

nz : nat.
ns : nat -> nat.

f : nat -> nat = [w] ns (ns (ns w)).
v : nat -> type.
vn : v nz.
cons : nat -> v N -> v (ns N).
pair : v (ns (ns (ns nz))) = cons (ns nz) (cons nz (cons (ns nz) vn)). pair2 : v nz = vn.
same : {m : nat} v m -> v m -> type.
eqv/r : {n : nat} {w} same n w w.
ev : same _ (cons (ns nz) vn) (cons (ns nz) vn) = eqv/r _ _.
