nat : type.
z : nat.
ns : nat -> nat.
m : nat = ns (ns z).
dbl : nat -> nat = [a] ns a.
pl : nat -> nat -> nat -> type.

pl_z : pl z N N.
ps : pl M1 N P' -> pl (ns M1) N (ns P').
der : pl m (dbl (dbl z)) (ns (ns m)) = ps (ps pl_z).
double : nat -> nat -> type.
twice/i : pl N N M -> double N M.
db : double z z = twice/i pl_z.
same : nat -> nat -> type.
rf : same N N. pf : same (ns m) (ns m) = rf.
e : same z z = rf.
g : nat -> nat -> nat = [y] [w] w.
