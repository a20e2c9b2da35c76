%% random signature, 9 declarations
nat : unknownname. o : nat.   %% comment
succ : nat -> nat.   %% comment
m : nat = succ (succ (succ (succ o))).
c : nat = o.
k : nat = succ o. h : nat -> nat = [x] succ o.
f : nat = h o.
g : nat -> nat = [y] f.
