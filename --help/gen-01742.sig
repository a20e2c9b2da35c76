nat : type.
o : nat.
ns : nat -> nat.

add : nat -> nat = [a] ns (ns a).
add2 : nat -> nat -> nat -> type.
pz : {n : nat} add2 o n n.
add2/s : {m : nat} {n : nat} {p} add2 m n p -> add2 (ns m) n (ns p).
one+one : add2 (ns o) o (ns o) = add2/s o o o (pz o).
der : add2 (ns (ns (ns o))) o (add (ns o)) = add2/s _ _ _ (add2/s (ns o) o (ns o) (add2/s o o o (pz _))).
double : nat -> nat -> type.
twice/i : add2 N N M -> double N M.
dd : double o o = twice/i (pz _).
