nat : type.

z : nat.
succ : nat -> nat.
sum : nat -> nat -> nat -> type.
pz : sum z N N.
ps : sum Mx N P -> sum (succ Mx) N (succ P).
der : sum z (succ (succ z)) (succ (succ z)) = pz.
pf : sum z (succ (succ z)) (succ (succ z)) = pz.
double : nat -> nat -> type.
di : sum N N M -> double N M.

db : double (succ (succ (succ z))) (succ (succ (succ (succ (succ (succ (succ z))))))) = di (ps (ps (ps pz))).
exp : type. lam : (exp -> exp) -> exp.
apply : exp -> exp -> exp.
sz : exp -> nat -> type.   %% comment
sa : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (succ N1).
sz/lam : ({y : exp} sz y (succ z) -> sz (F y) N) -> sz (lam F) (succ N).
ex_t : exp = lam ([y] y). sz1 : sz ex_t (succ (succ z)) = sz/lam ([y] [k] k). beta : exp -> exp -> type.
rb : beta (apply (lam F) E) (F E). r1 : beta (apply (lam ([y] y)) (lam ([q] q))) (lam ([q] q)) = rb.
