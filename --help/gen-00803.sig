nat : type.
nz : nat.
succ : nat -> nat.
c : nat = succ (succ (succ nz)).
m : nat = succ (succ )nz).
two : nat = succ (succ (succ nz)).
plus2 : nat -> nat = [a] succ (succ (succ a)).
inc : nat -> nat = [v] succ (succ (plus2 v)).
tag : nat -> type.
lbl : {n} tag n.

use : {y} tag y -> type.
hd : use _ (lbl (succ (succ (succ nz)))).
h : nat -> nat = [a] succ (succ (succ nz)).   %% comment
def : nat -> nat -> nat = [w] [x] nz.
g : nat = h nz.   %% comment
f : nat -> nat -> nat = [y] [b] h nz. 