%% random signature, 27 declarations
nat : type.
z : nat. succ : nat -> nat.
two : nat = succ (succ z).
m : nat = z.
f : nat -> nat = [v] succ (succ (succ v)). dbl : nat -> nat = [b] succ (succ b).
v : nat -> type.
vn : v z.   %% comment
vcons : nat -> v N -> v (succ N).
v2 : v (succ z) = vcons (succ (succ z)) vn.
v3 : v (succ z) = vcons z vn.   %% comment
append : v M -> v N2 -> v P -> type.
an : append vn V V.
cat/c : append V W U -> append (vcons X V) W (vcons X U). cat1 : append (vcons (succ z) vn) vn (vcons (succ z) vn) = cat/c an.
tm : type.
fn : (tm -> tm) -> tm.
at : tm -> tm -> tm.
sz : tm -> nat -> type.   %% comment
sz/a : sz E1 N1 -> sz E2 N2 -> sz (at E1 E2) (succ N1).
sl : ({x : tm} sz x (succ z) -> sz (F x) N) -> sz (fn F) (succ N).   %% comment
ex_t : tm = fn ([y] fn ([w] y)).
sz1 : sz ex_t (succ (succ (succ z))) = sl ([y] [k] sl ([w] [g] k)).

ex_t2 : tm = fn ([y] fn ([w] y)).
sz1'2 : sz ex_t2 (succ two) = sl ([y] [k] sl ([w] [g] k)).
ex : sz (fn ([y] y)) (succ m) = sl ([y] [k] k).   %% comment
