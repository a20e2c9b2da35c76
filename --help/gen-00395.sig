nat : type. o : nat.

succ : nat -> nat.   %% comment
three : nat = succ (succ (succ (succ o))).
m : nat = succ (succ (succ (succ o))).
two : nat = succ (succ (succ (succ o))).
f : nat -> nat = [a] succ (succ (succ a)).
dbl : nat -> nat = [x] succ (succ (succ x)). id : nat -> nat -> type.
refl : id N N.
pf : id (succ (succ o)) (succ (succ o)) = refl.
q : id (succ (succ (succ o))) (succ (succ (succ o))) = refl.   %% comment
pred : nat -> type.
isc : pred o.
pd : pred o = isc.
tag : nat -> type.
mk : {n : nat} tag n.
chk : {y} tag y -> type.
hd : chk _ (mk o).
