%% random signature, 19 declarations
nat : type.
o : nat. succ : nat -> nat.
one : nat = succ (succ (succ o)).
c : nat = succ (succ (succ o)).
plus2 : nat -> nat = [x] succ x.

list : nat -> type.

vn : list o.
vc : nat -> list N -> list (succ N).
ys : list (succ (succ o)) = vc (succ (succ o)) (vc (succ (succ o)) vn).
v : list (succ o) = vc (succ o) vn.
append : {i : nat} {j : nat} {p : nat} list i -> list j -> list p -> type.
append/nil : append _ _ _ vn V V.
cat/c : append _ _ _ V W U -> append _ _ _ (vc X V) W (vc X U).
apd : append (succ (succ o)) o (plus2 (succ o)) (vc (succ o) (vc o vn)) vn (vc (succ o) (vc o vn)) = cat/c (cat/c append/nil).
same : {n : nat} list n -> list n -> type.
append : {i : nat} {j : nat} {p : nat} list i -> list j -> list p -> type.
eqv/r : {n : nat} {w} same n w w.
eq1 : same _ vn vn = eqv/r _ _.
