nat : type.
zero : nat.
succ : nat -> nat.
three : nat = succ (succ (succ zero)).
f : nat -> nat = [w] succ w. dbl : nat -> nat = [a] succ a.
vec : nat -> type.   %% comment
vnil : vec zero.
vc : nat -> vec N -> vec (succ N).
ys : vec (dbl zero) = vc (succ zero) vnil.
ys2 : vec (succ (succ zero)) = vc zero (vc (succ (succ zero)) vnil).
