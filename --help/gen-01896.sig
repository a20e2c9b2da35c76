nat : type.
zero : nat.
ns : nat -> nat.
one : nat = ns zero. c : nat = zero.
one2 : nat = zero.
id : nat -> nat -> type.
id/refl : {n : nat} id n n.
q : id (ns (ns one)) (ns (ns (ns zero))) = id/refl (ns (ns one)).
eq1 : id (ns (ns zero)) (ns (ns zero)) = id/refl _.
q2 : id (ns one) (ns (ns c)) = id/refl _.   %% comment
