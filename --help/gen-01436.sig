%% random signature, 19 declarations
peano : type.
o : peano.
succ : peano -> peano.

str : cotype.
scons : peano -> str -> str.   %% comment
odds : str = ones.
ones : str = scons (succ o) odds. from : peano -> str = [n] scons n (from (succ n)).
nats : str = from o.
tm : type.
lam : (tm -> tm) -> tm.
apply : tm -> tm -> tm.
sz : tm -> peano -> type.
sz/ap : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (succ N1).
sz/lam : ({y : tm} sz y (succ o) -> sz (F y) N) -> sz (lam F) (succ N). d : sz (lam ([y] y)) (succ (succ o)) = sz/lam ([y] [h] h). ex_t : tm = lam ([v] v).
ex : sz ex_t (succ (succ o)) = sz/lam ([v] [h] h).
d2 : sz (lam ([v] apply (lam ([q] q)) v)) (succ (succ (succ (succ o)))) = sz/lam ([v] [h] sz/ap (sz/lam ([q] [g] g)) h).
