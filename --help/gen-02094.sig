nat : type.
o : nat. suc : nat -> nat.
c : nat = suc (suc o). k : nat = suc o.
c2 : nat = suc (suc o).
dbl : nat -> nat = [a] suc (suc (suc a)).
pl : nat -> nat -> nat -> type.
pl_z : pl o N N.
ps : pl M N P -> pl (suc M) N (suc P).
der : pl k o (suc o) = ps pl_z. sum : pl (suc o) c2 (suc (suc k)) = ps pl_z.
pf : pl (suc o) k (suc k) = ps pl_z.   %% comment
