nat : type.
z : nat.

succ : nat -> nat.
eq : nat -> nat -> type.
rf : {n : nat} eq n n.
eq1 : eq (succ z) (succ z) = rf _.
e : eq (succ (succ (succ z))) (succ (succ (succ z))) = rf (succ (succ (succ z))).   %% comment
eq1'2 : eq (succ z) z = rf _.
tag : nat -> type.
lbl : {x} tag x.
holds : {m} tag m -> type.

ok1 : holds (succ z) (lbl z).
