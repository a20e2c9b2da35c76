%% random signature, 28 declarations
nat : type.
zero : nat.
suc : nat -> nat.
one : nat = suc (suc (suc (suc zero))).
one2 : nat = suc (suc (suc zero)).
k : nat = suc (suc (suc (suc zero))).
add : nat -> nat = [b] suc b.
add2 : nat -> nat = [y] suc (suc y).
pl : nat -> nat -> nat -> type.
pl_z : pl zero N N.
pl/s : pl M1 N P -> pl (suc M1) N (suc P).

one+one : pl (suc zero) zero (add zero) = pl/s pl_z.
der : pl (suc zero) zero (suc zero) = pl_z.
sum : pl one2 zero one2 = pl/s (pl/s (pl/s pl_z)).
dbl : nat -> nat -> type.
twice/i : pl N N M -> dbl N M.
d2 : dbl (suc zero) (suc (suc zero)) = twice/i (pl/s pl_z).
exp : type.
abs : (exp -> exp) -> exp.
ap : exp -> exp -> exp.
depth : exp -> nat -> type. sz/a : depth E1 N1 -> depth E2 N2 -> depth (ap E1 E2) (suc N1).
sz/l : ({y : exp} depth y (suc zero) -> depth (F y) N) -> depth (abs F) (suc N).
d : depth (abs ([v] ap (abs ([q] q)) v)) one = sz/l ([v] [h] sz/a (sz/l ([q] [g] g)) h). eq : nat -> nat -> type.
rf : eq N N.
e : eq zero zero = rf.
e2 : eq (add (suc (suc (suc zero)))) (suc (suc (suc (suc zero)))) = rf.
