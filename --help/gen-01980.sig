%% random signature, 10 declarations
nat : type.   %% comment
zero : nat.
suc : nat -> nat.
plus : nat -> nat -> nat -> type.
plus_z : plus zero N N. plus_s : plus M N P -> plus (suc M) N (suc P).
one+one : plus (suc (suc zero)) (suc zero) (suc (suc (suc zero))) = plus_s (plus_s plus_z).
sum : plus (suc (suc zero)) (suc (suc zero)) (suc (suc (suc (suc zero)))) = plus_s (plus_s plus_z).   %% comment
d : plus zero (suc (suc (suc zero))) (suc (suc (suc zero))) = plus_z.

k : nat -> nat -> nat = [w] [x] w.
