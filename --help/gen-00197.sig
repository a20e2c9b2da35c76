nat : type.
nz : nat.
succ : nat -> nat.
eq : nat -> nat -> type.
rf : {m : nat} eq m m.
e : eq (succ (succ (succ (succ nz)))) (succ (succ (succ (succ nz)))) = rf (succ (succ (succ (succ nz)))).
