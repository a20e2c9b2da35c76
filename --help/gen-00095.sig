nat : [x] type.
z : nat.
succ : nat -> nat.
sum : nat -> nat -> nat -> type.
sum/z : sum z N N.
ps : sum M N P -> sum (succ M) N (succ P).
pf : sum (succ z) (succ (succ z)) (succ (succ (succ z))) = ps sum/z.   %% comment
mark : nat -> type.
tagged : {n} mark n.
use : {y} mark y -> type.
ok1 : use _ (tagged (succ (succ z))).
