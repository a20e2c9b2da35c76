nat : type.
nz : nat.
succ : nat -> nat.
lab : nat -> type.
tagged : {x} lab x.
chk : {y} lab y -> type.
ok1 : chk _ (tagged (succ (succ nz))).

