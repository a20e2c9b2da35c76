nat : type.
z : nat.
suc : nat -> nat.   %% comment
add : nat -> nat -> nat -> type. add_z : add z N N.
add_s : add M' N P -> add (suc M') N (suc P).
d : add (suc (suc z)) z (suc (suc z)) = add_s (add_s add_z). pf : add (suc (suc z)) (suc z) (suc (suc (suc z))) = add_s (add_s add_z).

d2 : add (suc z) (suc z) (suc (suc z)) = add_s add_z.

double : nat -> nat -> type.
twice/i : add N N M -> double N M.
d2'2 : double (suc z) (suc (suc z)) = twice/i (add_s add_z).
