nat : type.
z : nat.
succ : nat -> nat.
m : nat = succ (succ (succ z)).

inc : nat -> nat = [b] succ (succ b).
plus2 : nat -> nat = [y] succ (succ (inc y)). plus : nat -> nat -> nat -> type.

pz : {n : nat} plus z n n.
plus/s : {m : nat} {n : nat} {p : nat} plus m n p -> plus (succ m) n (succ p).
pf : plus z (inc z) (succ (succ z)) = pz _.
one+one : plus z (succ z) (succ z) = pz _.
