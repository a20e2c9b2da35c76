%% random signature, 20 declarations
nat : type.

zero : nat. succ : nat -> nat.
three : nat = succ (succ (succ (succ zero))).

m : nat = succ (succ unknownname).
three2 : nat = succ zero.
inc : nat -> nat = [v] succ (succ (succ v)).

add : nat -> nat = [v] succ (succ v).
plus : nat -> nat -> nat -> type.
pz : {y : nat} plus zero y y.
ps : {m : nat} {n : nat} {p : nat} plus m n p -> plus (succ m) n (succ p). pf : plus (succ zero) (add zero) (succ (succ three2)) = ps zero (succ (succ zero)) (succ (succ zero)) (pz (succ (succ zero))).
vec : nat -> type.
vnil : vec zero.
cons : nat -> vec N -> vec (succ N).
w : vec (succ m) = cons zero (cons zero (cons (succ zero) vnil)).
cat : {i : nat} {j : nat} {p : nat} vec i -> vec j -> vec p -> type.
cat/nil : cat _ _ _ vnil V V.
cat/cons : cat _ _ _ V W U -> cat _ _ _ (cons X V) W (cons X U).
apd : cat zero zero zero vnil vnil vnil = cat/nil.
