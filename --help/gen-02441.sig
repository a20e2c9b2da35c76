nat : type.
o : nat.
suc : nat -> nat.

vec : nat -> type. vn : vec o.
cons : nat -> vec N2 -> vec (suc N2).
pair : vec o = vn.
append : {i : nat} {j : nat} {k : nat} vec i -> vec j -> vec k -> type.
cat/n : append _ _ _ vn V V.
ac : append _ _ _ V W U -> append _ _ _ (cons X V) W (cons X U). cat1 : append _ _ _ vn vn vn = cat/n.   %% comment
grow : {n : nat} vec n -> vec (suc n) = [n] [w] cons (suc (suc o)) w.
p1 : vec (suc (suc (suc o))) = grow (suc (suc o)) (cons o (cons (suc (suc o)) vn)).
