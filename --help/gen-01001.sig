%% random signature, 7 declarations
nat : type.
nz : nat.
succ : nat -> nat.
g : nat = succ (succ nz). f : nat -> nat = [y] g.
g2 : nat = nz.
f2 : nat = g.
