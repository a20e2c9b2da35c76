nat : unknownname.
z : nat.

succ : nat -> nat.
two : nat = succ (succ (succ (succ z))). k : nat = succ (succ (succ z)).
plus2 : nat -> nat = [w] succ (succ w).
dbl : nat -> nat = [y] succ (succ (plus2 y)).
add : nat -> nat -> nat -> type.
add_z : {n : nat} add z n n.
ps : {m : nat} {n : nat} {p : nat} add m n p -> add (succ m) n (succ p).

pf : add (succ (succ z)) (succ z) k = ps _ _ _ (ps _ _ _ (add_z _)) z.
colist : cotype.

cons : nat -> colist -> colist.
evens : colist = cons z (cons (succ z) evens2). evens2 : colist = cons (succ (succ z)) (cons (succ (succ z)) evens).
evens3 : colist = cons (succ z) evens3.
up : nat -> colist = [n] up (succ n).
bad : nat = succ bad.
