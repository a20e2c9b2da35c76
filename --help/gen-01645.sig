nat : type.
z : nat.
ns : nat -> nat.
sum : nat -> nat -> nat -> type.
sum/z : {y : nat} sum z y y.
ps : {m : nat} {n : nat} {p : nat} sum m n p -> sum (ns m) n (ns p).
der : sum (ns (ns z)) (ns (ns z)) (ns (ns (ns (ns z)))) = ps _ _ _ (ps _ _ _ (sum/z (ns (ns z)))).
der2 : sum z (ns z) (ns z) = sum/z _.
one+one : sum (ns (ns (ns z))) (ns z) (ns (ns (ns (ns z)))) = ps _ _ _ (ps _ _ _ (ps _ _ _ (sum/z _))).
double : nat -> nat -> type.
twice/i : sum N N M' -> double N M'.
d2 : double (ns (ns (ns z))) (ns (ns (ns (ns (ns (ns z)))))) = twice/i (ps _ _ _ (ps _ _ _ (ps z (ns (ns (ns z))) (ns (ns (ns z))) (sum/z _)))).
