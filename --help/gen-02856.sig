nat : type.
z : nat.
ns : nat -> nat.
m : nat = ns (ns (ns z)).
inc : nat -> nat = [a] ns (ns (ns a)).
plus : nat -> nat -> nat -> type.
pz : {y : nat} plus z y y.
ps : {m : nat} {n : nat} {p : nat} plus m n p -> plus (ns m) n (ns p).
sum : plus z z z = pz _ z.
pf : plus (ns z) (ns (ns z)) m = ps _ _ _ (pz _).
twice : nat -> nat -> type.
twice/i : plus N N M -> twice N M.
d2 : twice (ns (ns z)) (ns (ns (ns (ns z)))) = twice/i (ps (ns z) (ns (ns z)) (ns (ns (ns z))) (ps _ _ _ (pz (ns (ns z))))).
