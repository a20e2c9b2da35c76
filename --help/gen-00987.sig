{ nat : type.
zero : nat.
ns : nat -> nat.
eq : nat -> nat -> type.
eq/refl : eq N N.
pf : eq (ns (ns (ns (ns zero)))) (ns (ns (ns (ns zero)))) = eq/refl.
tag : nat -> type.
lbl : {n : nat} tag n.
holds : {y} tag y -> type.
hd : holds _ (lbl (ns (ns (ns zero)))). f : nat = ns zero. f2 : nat -> nat -> nat = [b] [x] zero.
k : nat -> nat -> nat = [a] [b] f2 zero (ns a).
