nat : type.
nz : nat.
ns : nat -> nat.
three : nat = ns (ns (ns nz)).
k : nat = nz.
eq : nat -> nat -> type.
rf : {m : nat} eq m m.
pf : eq (ns k) (ns nz) = rf _.
pred : nat -> type.
pp : pred (ns (ns (ns nz))).
isd : pred (ns (ns (ns nz))) = pp.
