num : type.
o : num.
ns : num -> num.
two : num = ns (ns (ns (ns o))).
f : num -> num = [a] ns (ns (ns a)).
dbl : num -> num = [x] ns x.
colist : cotype.
cons : num -> colist -> colist.
evens : colist = ones.
ones : colist = cons o (cons (ns o) evens2).
evens2 : colist = cons (ns o) evens.
iter : num -> colist = [n] iter (ns n). inf : num = ns inf.
tm : type.
fn : (tm -> tm) -> tm.
at : tm -> tm -> tm.

sz : tm -> num -> type.
sz/ap : sz E1 N1 -> sz E2 N2 -> sz (at E1 E2) (ns N1).
sz/lam : ({x : tm} sz x (ns o) -> sz (F x) N) -> sz (fn F) (ns N).
d : sz (fn ([y] fn ([w] y))) (ns (ns (ns o))) = sz/lam ([y] [k] sz/lam ([w] [g] k)).

d2 : sz (fn ([v] at (fn ([q] q)) v)) (ns (ns (ns (ns o)))) = sz/lam ([v] [k] sz/ap (sz/lam ([q] [g] g)) k).

