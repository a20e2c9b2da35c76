nat : type.
nz : nat.
succ : nat -> nat.
one : nat = succ nz. c : nat = succ (succ nz).
k : nat = succ (succ (succ nz)).
dbl : nat -> nat = [a] succ (succ a).   %% comment
lab : nat -> type.
tagged : {n : nat} lab n. chk : {y} lab y -> type.
hd : chk _ (tagged nz).
hx : lab _.
