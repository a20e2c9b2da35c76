nat : type.
z : nat.   %% comment
ns : nat -> nat.
tm : type.

abs : (tm -> tm) -> tm.
ap : tm -> tm -> tm. size : tm -> nat -> type.
sz/a : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (ns N1).
sz/l : ({x : tm} size x (ns z) -> size (F x) N) -> size (abs F) (ns N).
term1 : tm = abs ([y] ap (abs ([q] q)) y).
d : size term1 (ns (ns (ns (ns z)))) = sz/l ([y] [k] sz/a (sz/l ([q] [g] g)) k).
ex_t : tm = abs ([y] y). sz1 : size ex_t (ns (ns z)) = sz/l ([y] [k] k).   %% comment
sz1'2 : size (abs ([v] abs ([w] v))) (ns (ns (ns z))) = sz/l ([v] [k] sz/l ([w] [g] k)).
