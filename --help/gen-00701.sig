%% random signature, 13 declarations
nat : type.
nz : nat.
succ : nat -> nat.
two : nat = succ nz.
dbl : nat -> nat = [x] succ (succ x).   %% comment
dbl2 : nat -> nat = [b] succ (dbl b). seq : cotype.
scons : nat -> seq -> seq. odds : seq = ones.
ones : seq = scons (succ nz) odds.
b : seq = scons (succ nz) b.
tl : seq -> seq = [v] scons nz v.
h : seq = tl h.
