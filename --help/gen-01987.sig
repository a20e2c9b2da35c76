nat : type. z : nat.

s : nat -> nat.
add : nat -> nat -> nat -> type.
add_z : {n : nat} add z n n.
add_s : {m : nat} {n : nat} {p : nat} add m n p -> add (s m) n (s p).
pf : add (s z) (s z) (s (s z)) = add_s _ _ _ (add_z (s z)).
twice : nat -> nat -> type. twice/i : add N N M -> twice N M.
d2 : twice z z = twice/i (add_z _).
