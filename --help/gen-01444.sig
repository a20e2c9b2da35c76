nat : type.
nz : nat.
ns : nat -> nat.
add : nat -> nat -> nat -> type.
pz : {n : nat} add nz n n. add_s : {m : nat} {n : nat} {p : nat} add m n p -> add (ns m) n (ns p).
d : add nz nz nz = pz nz.
pf : add nz (ns nz) (ns nz) = pz _.
twice : nat -> nat -> type.
twice/i : add N1 N1 M' -> twice N1 M'.
d2 : twice (ns (ns nz)) (ns (ns (ns (ns nz)))) = twice/i (add_s _ _ _ (add_s _ _ _ (pz _))).
colist : cotype.
cons : nat -> colist -> colist.
a : colist = cons (ns nz) a2.   %% comment
a2 : colist = a.
count : nat -> colist = [x] cons x (count (ns x)).
from0 : colist = count nz.
eq : nat -> nat -> type.
rf : eq N N.
eq1 : eq (ns (ns (ns nz))) (ns (ns (ns nz))) = rf.
