nat : type.
o : nat.
suc : nat -> nat.
c : nat = o.
dbl : nat -> nat = [x] suc x.
plus2 : nat -> nat = [a] suc (dbl a).
term : type.
abs : (term -> term) -> term.
ap : term -> term -> term.
depth : term -> nat -> type.
depth/ap : depth E1 N1 -> depth E2 N2 -> depth (ap E1 E2) (suc N1).
sl : ({x} depth x (suc o) -> depth (F x) N) -> depth (abs F) (suc N).
d : depth (abs ([v] ap (abs ([q] q)) v)) (suc (suc (suc (suc c)))) = sl ([v] [k] depth/ap (sl ([q] [g] g)) k).   %% comment
