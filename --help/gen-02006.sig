nat : type.
z : nat.
s : nat -> nat.
add : nat -> nat -> nat -> type.
add_z : add z N N.
add/s : add M N P -> add (s M) N (s P).
d : add (s z) (s (s z)) (s (s (s z))) = add/s add_z.
dbl : nat -> nat -> type.
dbl/i : add N N M -> dbl N M. db : dbl (s z) (s (s z)) = dbl/i (add/s add_z).
