nat : type.
zero : nat.
ns : nat -> nat.
three : nat = ns (ns (ns zero)).

one : nat = three.
one2 : nat = ns (ns (ns zero)).
inc : nat -> nat = [b] ns (ns (ns b)). add : nat -> nat -> nat -> type.
add_z : add zero N N.

ps : add M N P' -> add (ns M) N (ns P').
pf : add (ns (ns zero)) three (inc (ns (ns zero))) = ps (ps add_z).
d : add (ns zero) (inc zero) (ns three) = ps add_z.
sum : add (ns (ns (ns zero))) (ns (ns (ns zero))) (ns (ns (ns three))) = ps (ps (ps add_z)) zero.

double : nat -> nat -> type. double/i : add N N M -> double N M.

d2 : double (inc zero) (ns (ns (ns (ns (ns (ns zero)))))) = double/i (ps (ps (ps add_z))).
tm : type.

lam : (tm -> tm) -> tm.
at : tm -> tm -> tm.
size : tm -> nat -> type.
sa : size E1 N1 -> size E2 N2 -> size (at E1 E2) (ns N1).
sl : ({y} size y (ns zero) -> size (F y) N) -> size (lam F) (ns N).
sz1 : size (lam ([y] at (lam ([q] q)) y)) (ns one) = sl ([y] [k] sa (sl ([q] [g] g)) k).

k : nat -> nat -> nat = [w] [y] ns w zero.
def : nat = ns (k zero zero).
