peano : type.
zero : peano.
ns : peano -> peano.
dbl : peano -> peano = [a] ns (ns a).
dbl2 : peano -> peano = [w] ns (ns w). colist : cotype.
sc : peano -> colist -> colist.
ones : colist = sc zero ones.
odds : colist = sc zero ones2.
ones2 : colist = ones3.
ones3 : colist = odds.
tl : colist -> colist = [y] sc zero y.   %% comment
h : colist = tl h.
exp : type.
fn : (exp -> exp) -> exp.
apply : exp -> exp -> exp. depth : exp -> peano -> type.
depth/ap : depth E1 N1 -> depth E2 N2 -> depth (apply E1 E2) (ns N1).
depth/lam : ({y : exp} depth y (ns zero) -> depth (F y) N) -> depth (fn F) (ns N).

ex : depth (fn ([v] apply v v)) (dbl2 (ns zero)) = depth/lam ([v] [k] depth/ap k k).
