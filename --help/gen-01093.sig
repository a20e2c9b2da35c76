nat : type.   %% comment
nz : nat.
succ : nat -> nat. two : nat = succ nz.
three : nat = succ nz.
plus2 : nat -> nat = [w] succ (succ (succ w)).
inc : nat -> nat = [a] succ (succ (succ a)). add : nat -> nat -> nat -> type.
pz : add nz N N.
ps : add M N P -> add (succ M) N (succ P).
sum : add (succ nz) nz three = ps pz.
dbl : nat -> nat -> type.
dbl/i : add N N M -> dbl N M.
db : dbl (succ (succ nz)) (succ (succ (succ two))) = dbl/i (ps (ps pz)).
tm : type.

abs : (tm -> tm) -> tm.
at : tm -> tm -> tm.
sz : tm -> nat -> type.
sz/ap : sz E1 N1 -> sz E2 N2 -> sz (at E1 E2) (succ N1).
sz/lam : ({y} sz y (succ nz) -> sz (F y) N) -> sz (abs F) (succ N).
idt : tm = abs ([y] y).
sz1 : sz idt (succ (succ nz)) = sz/lam ([y] [k] k).
