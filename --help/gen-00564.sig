%% random signature, 12 declarations
nat : type.
zero : nat.
succ : nat -> nat.
c : nat = succ (succ unknownname).
c2 : nat = succ (succ zero).
two : nat = zero. add : nat -> nat = [a] succ (succ a).

f : nat -> nat = [y] succ y. tag : nat -> type.
tagged : {n : nat} tag n.
chk : {m} tag m -> type.
used : chk _ (tagged (succ (succ (succ zero)))).
