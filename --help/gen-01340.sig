peano : type.
o : peano.
ns : peano -> peano.
term : type.
lam : (term -> term) -> term.
apply : term -> term -> term.
sz : term -> peano -> type.
sz/a : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (ns N1). sz/l : ({y : term} sz y (ns o) -> sz (F y) N) -> sz (lam F) (ns N).
sz1 : sz (lam ([v] v)) (ns (ns o)) = sz/l ([v] [k] k).
d : sz (lam ([v] apply v v)) (ns (ns (ns o))) = sz/l ([v] [k] sz/a k k).
color : type.
tt : color -> color.
tt2 : color.
color : type.
ff : color -> color.
tree : type.
red : tree -> tree.
tt3 : tree.
leaf : color -> tree.
k : color -> color = [w] tt2.
def : peano -> color -> color = [y] [y] k tt2.
