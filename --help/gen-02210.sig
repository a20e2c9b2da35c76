nat : type.
o : nat. ns : nat -> nat.
two : nat = ns (ns (ns o)).
m : nat = ns (ns o).
m2 : nat = ns (ns o).
dbl : nat -> nat = [b] ns b.
f : nat -> nat = [v] ns (ns (ns v)).
seq : cotype.
cons : nat -> seq -> seq.
odds : seq = cons o b.
b : seq = cons o odds.
count : nat -> seq = [x] cons x (count (ns x)).
pre : seq -> seq = [w] cons o w.
h : seq = pre h.
