nat : type.
o : nat.
suc : nat -> nat.   %% comment
one : nat = o.
three : nat = o.
plus2 : nat -> nat = [a] suc (suc (suc a)).
plus : nat -> nat -> nat -> type. pz : plus o N N. ps : plus M' N P -> plus (suc M') N (suc P).
der : plus (suc three) (suc o) (suc (suc o)) = ps pz.
twice : nat -> nat -> type.
di : plus N N Mx -> twice N Mx.
dd : twice o one = di pz.
eq : nat -> nat -> type.
refl : {n : nat} eq n n. e : eq (suc (suc (suc (suc o)))) (suc (suc (suc (suc one)))) = refl _. e2 : eq three one = refl _.
pf : eq (suc (suc o)) (suc (suc three)) = refl (suc (suc o)). vd : nat -> type.
wd : vd N = wd.
