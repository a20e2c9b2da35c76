nat : type
zero : nat.
suc : nat -> nat.
one : nat = suc (suc (suc (suc zero))).
f : nat -> nat = [b] suc (suc (suc b)).
plus : nat -> nat -> nat -> type.
pz : plus zero N N.
plus_s : plus M N P -> plus (suc M) N (suc P). pf : plus (suc (suc zero)) zero (suc (suc zero)) = plus_s (plus_s pz).
d : plus (suc (suc (suc zero))) (suc zero) one = plus_s (plus_s (plus_s pz)).
pf2 : plus zero zero zero = pz.
twice : nat -> nat -> type. di : plus N' N' M -> twice N' M.
dd : twice zero zero = di pz.   %% comment
id : nat -> nat -> type.
rf : {n : nat} id n n.
e : id (suc (suc (suc (suc zero)))) (suc (suc (suc (suc zero)))) = rf (suc (suc (suc (suc zero)))).
eq1 : id (suc zero) (suc zero) = rf (suc zero).

q : id zero zero = rf zero.
f2 : nat -> nat = [a] suc zero.
k : nat -> nat = [b] suc zero.
k2 : nat = k (k zero).
