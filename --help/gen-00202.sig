nat : type.
z : nat.
ns : nat -> nat.
plus : nat -> nat -> nat -> type.

plus_z : {n} plus z n n.
plus_s : {m : nat} {n : nat} {p : nat} plus m n p -> plus (ns m) n (ns p).
sum : plus (ns (ns (ns z))) (ns (ns z)) (ns (ns (ns (ns (ns z))))) = plus_s _ _ _ (plus_s _ _ _ (plus_s _ _ _ (plus_z _))). twice : nat -> nat -> type.
twice/i : plus N N Mx -> twice N Mx.
db : twice z z = twice/i (plus_z _). id : nat -> nat -> type.
refl : {m : nat} id m m.
e : id (ns z) (ns z) = refl (ns z).

pf : id (ns z) (ns z) = refl _.
pf2 : id (ns (ns z)) (ns (ns z)) = refl _.
tag : nat -> type.
mk : {x} tag x.

use : {m} tag m -> type.
hd : use _ (mk (ns (ns z))).
unsolved : tag _.   %% comment
