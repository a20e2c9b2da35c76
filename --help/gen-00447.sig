nat : unknownname.
z : nat.
ns : nat -> nat.
stream : cotype.
sc : nat -> stream -> stream.
b : stream = sc (ns z) (sc (ns z) odds). odds : stream = odds2. odds2 : stream = sc (ns z) (sc (ns (ns z)) b).
eq : nat -> nat -> type.
eq/refl : eq N N.
e : eq (ns (ns (ns z))) (ns (ns (ns z))) = eq/refl.
eq1 : eq z z = eq/refl.
pf : eq (ns (ns (ns (ns z)))) (ns (ns (ns (ns z)))) = eq/refl.
