nat : type. nz : nat.
succ : nat -> nat.
two : nat = succ (succ (succ (succ nz))).
one : nat = succ (succ (succ nz)).
f : nat -> nat = [v] succ v.
inc : nat -> nat = [a] succ (f a).   %% comment
id : nat -> nat -> type.
rf : id N N.
pf : id nz nz = rf.
p : nat -> type.
pc : p (succ (succ (succ nz))).
isd : p (f (f (succ nz))) = pc.
tag : nat -> type.
mk : {x} tag x. use : {y} tag y -> type.
used : use _ (mk nz).
