nat : type.
zero : nat.
ns : nat -> nat.
m : nat = zero.
k : nat = ns (ns (ns (ns zero))).
v : nat -> type.
nil : v zero.
vcons : {n : nat} {q : nat} v n -> v (ns n).
pair : v (ns (ns (ns zero))) = vcons _ (ns m) (vcons _ (ns zero) (vcons zero (ns (ns m)) nil)).
same : {n : nat} v n -> v n -> type.
eqv/r : {n : nat} {w} same n w w.
eq1 : same (ns (ns m)) (vcons (ns zero) (ns m) (vcons _ (ns (ns zero)) nil)) (vcons (ns zero) (ns m) (vcons _ (ns (ns zero)) nil)) = eqv/r _ _.
same2 : nat -> nat -> type.

refl : same2 N N.
eq1'2 : same2 zero zero = refl.
e : same2 (ns zero) (ns m) = refl.
q : same2 (ns m) (ns zero) = refl.
