nat : type.   %% comment
o : nat.
suc : nat -> nat.
exp : type.
abs : (exp -> exp) -> exp. ap : exp -> exp -> exp.
size : exp -> nat -> type. sz/a : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (suc N1).
sz/l : ({y} size y (suc o) -> size (F y) N) -> size (abs F) (suc N).   %% comment
sz1 : size (abs ([y] y)) (suc (suc o)) = sz/l ([y] [h] h).
eq : nat -> nat -> type.
rf : eq N N.
eq1 : eq (suc o) (suc o) = rf.
e : eq (suc (suc o)) (suc (suc o)) = rf.
lab : nat -> type.
lbl : {x : nat} lab x.
holds : {m} lab m -> type.
ok1 : holds _ (lbl (suc (suc o))).
