nat : type.
z : nat.
ns : nat -> nat.
f : nat -> nat = [x] ns (ns (ns x)). add : nat -> nat -> nat -> type. add_z : add z N N.
add/s : add M N P2 -> add (ns M) N (ns P2).
sum : add (ns (ns z)) (ns (ns z)) (f (ns z)) = add/s (add/s add_z).
one+one : add z (ns (ns (ns z))) (ns (ns (ns z))) = add_z.
der : add (ns z) z (ns z) = add/s add_z. eq : nat -> nat -> type.
refl : {m : nat} eq m m.
e : eq (ns (ns (ns (ns z)))) (ns (ns (ns z))) = refl _.

eq1 : eq (ns z) (ns z) = refl _.   %% comment
eq : nat -> nat -> type.
