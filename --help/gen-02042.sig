nat : type.
z : nat.
ns : nat -> nat. add : nat -> nat -> nat -> type.
pz : add z N N.
add_s : add M N P -> add (ns M) N (ns P).
pf : add (ns z) (ns z) (ns (ns z)) = add_s pz.
pf2 : add (ns z) (ns (ns (ns z))) (ns (ns (ns (ns z)))) = add_s pz.
one+one : add (ns (ns (ns z))) z (ns (ns (ns z))) = add_s (add_s (add_s pz)).
twice : nat -> nat -> type.
twice/i : add N N M -> twice N M.
d2 : twice (ns z) (ns (ns z)) = twice/i (add_s pz).
str : cotype.
cons : nat -> str -> str. b : str = cons (ns z) (cons z b).
odds : str = cons (ns (ns z)) zeros. zeros : str = odds.
odds2 : str = a.
a : str = cons (ns z) odds2.
count : nat -> str = [m] cons m (count (ns m)).
