nat : type.
z : nat.
ns : nat -> nat.
add : nat -> nat -> nat -> type.
add/z : {n} add z n n.
add_s : {m : nat} {n : nat} {p : nat} add m n p -> add (ns m) n (ns p).
pf : add (ns z) (ns (ns z)) (ns (ns (ns z))) = add_s _ _ _ (add/z _).
sum : add (ns z) (ns (ns (ns z))) (ns (ns (ns (ns z)))) = add_s _ _ _ (add/z _).
tm : type.
abs : (tm -> tm) -> tm.
at : tm -> tm -> tm.
size : tm -> nat -> type.
size/ap : size E1 N1 -> size E2 N2 -> size (at E1 E2) (ns N1).
sz/l : ({x} size x (ns z) -> size (F x) N) -> size (abs F) (ns N).
ex_t : tm = abs ([y] y).
sz1 : size ex_t (ns (ns z)) = sz/l ([y] [k] k).

f : nat -> nat = [y] z.
