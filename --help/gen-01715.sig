%% random signature, 10 declarations
nat : type. z : nat.
ns : nat -> nat.
inc : nat -> nat = [a] ns (ns (ns a)).
id : nat -> nat -> type. id/refl : {m : nat} id m m.
pf : id (ns (ns (ns z))) (ns (ns (ns z))) = id/refl _.
p : nat -> type.

pp : p (ns z).
isd : p (ns z) = pp. 