%% random signature, 22 declarations
nat : type.   %% comment
zero : nat.   %% comment
suc : nat -> nat.
m : nat = suc (suc (suc zero)).
one : nat = suc (suc zero).
plus2 : nat -> nat = [x] suc (suc x).
dbl : nat -> nat = [w] suc w.   %% comment
plus : nat -> nat -> nat -> type.
pz : plus zero N N. ps : plus M N P -> plus (suc M) N (suc P). pf : plus zero (plus2 zero) (suc (suc zero)) = pz.
exp : type.
fn : (exp -> exp) -> exp.
apply : exp -> exp -> exp. sz : exp -> nat -> type.

sa : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (suc N1).
sl : ({x} sz x (suc zero) -> sz (F x) N) -> sz (fn F) (suc N).
ex_t : exp = fn ([y] apply y y).
sz1 : sz ex_t (suc one) = sl ([y] [h] sa h h).
sz1'2 : sz (fn ([v] apply (fn ([q] q)) v)) (suc (suc (suc (suc zero)))) = sl ([v] [h] sa (sl ([q] [g] g)) h).
ex_t2 : unknownname = fn ([v] fn ([w] v)). sz1'3 : sz ex_t2 (dbl (suc (suc zero))) = sl ([v] [h] sl ([w] [g] h)).
