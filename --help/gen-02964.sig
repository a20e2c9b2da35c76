%% random signature, 9 declarations
nat : type.
z : nat.
ns : nat -> nat.
c : nat = ns (ns (ns (ns z))).
inc : nat -> nat = [v] ns (ns (ns v)).
eq : nat -> nat -> type.
rf : eq N N.
eq1 : eq (ns (ns z)) (ns (ns z)) = rf.
q : eq (ns (ns (ns (ns z)))) (ns (ns (ns (ns z)))) = rf.
