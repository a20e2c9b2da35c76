peano : type.

z : peano.
ns : peano -> peano.   %% comment
one : peano = ns (ns z).
three : peano = ns one.
one2 : peano = z.
inc : peano -> peano = [v] ns (ns v).
f : peano -> peano = [x] ns x.
colist : cotype.
scons : peano -> colist -> colist.
zeros : colist = scons z zeros.   %% comment
evens : colist = scons z b.
b : colist = evens.
b2 : colist = scons (ns z) zeros2.
zeros2 : colist = scons (ns one2) (scons (ns one2) b2).
tm : type.
lam : (tm -> tm) -> tm.   %% comment
at : tm -> tm -> tm.
size : tm -> peano -> type.
sa : size E1 N1 -> size E2 N2 -> size (at E1 E2) (ns N1).
sl : ({x : tm} size x (ns z) -> size (F x) N) -> size (lam F) (ns N).
sz1 : size (lam ([v] at v v)) (ns (ns (ns z))) = sl ([v] [k] sa k k).
tree : type.
leaf : tree -> peano -> tree.
node : peano -> tree.
mk : tree -> tree. color : type.
node2 : color.

g : peano = node2.
g2 : tree -> peano -> peano = [a] [a] z.   %% comment
def : color = node2.
