peano : type. nz : peano.
succ : peano -> peano.   %% comment
add : peano -> peano = [x] succ (succ (succ x)).
dbl : peano -> peano = [y] succ y.
term : type.
lam : (term -> term) -> term.
apply : term -> term -> term.
sz : term -> peano -> type.
sa : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (succ N1).
sz/lam : ({x : term} sz x (succ nz) -> sz (F x) N) -> sz (lam F) (succ N).
ex_t : term = lam ([v] v).
ex : sz ex_t (succ (succ nz)) = sz/lam ([v] [k] k).
d : sz (lam ([y] apply (lam ([q] q)) y)) (succ (succ (succ (succ nz)))) = sz/lam ([y] [k] sa (sz/lam ([q] [g] g)) k).
beta : term -> term -> type.
rb : beta (apply (lam F) E) (F E).
r1 : beta (apply (lam ([y] y)) (lam ([q] q))) (lam ([q] q)) = rb.
