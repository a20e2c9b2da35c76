nat : type.
nz : nat.
ns : nat -> nat.
two : nat = ns (ns (ns (ns nz))). k : nat = ns (ns nz).   %% comment
list : nat -> type.
vn : list nz.
vcons : nat -> list N -> list (ns N).   %% comment
xs : list (ns (ns (ns nz))) = vcons k (vcons (ns nz) (vcons nz vn)).

ys : list (ns nz) = vcons k vn.
same : {m : nat} list m -> list m -> type. eqv/r : same _ V V.
eq1 : same (ns nz) (vcons nz vn) (vcons nz vn) = eqv/r.
eq : nat -> nat -> type.
rf : eq N N.
pf : eq (ns nz) (ns nz) = rf.
pred : nat -> type.
pp : pred (ns (ns (ns nz))).
isd : pred (ns k) = pp.
