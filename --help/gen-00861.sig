peano : type.
z : peano.
ns : peano -> peano.
one : peano = ns z.
inc : peano -> peano = [v] ns (ns v).

v : peano -> type.
vnil : v z. vc : peano -> v N -> v (ns N).
ys : v z = vnil.
pair : v (ns (ns one)) = vc one (vc (ns z) (vc (ns z) vnil)).
eqv : {n : peano} v n -> v n -> type.
er : {n : peano} {w} eqv n w w.
e : eqv one (vc z vnil) (vc (ns z) vnil) = er _ _.
grow : {m : peano} v m -> v (ns m) = [m] [w] vc one w.
p1 : v one = grow z vnil. term : type. fn : (term -> term) -> term.   %% comment
ap : term -> term -> term.
sz : term -> peano -> type. sz/ap : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (ns N1).
sz/l : ({y} sz y (ns z) -> sz (F y) N) -> sz (fn F) (ns N).
d : sz (fn ([y] fn ([w] y))) (inc (ns z)) = sz/l ([y] [k] sz/l ([w] [g] k)).
term1 : term = fn ([y] fn ([w] y)).
ex : sz term1 (ns (ns (ns z))) = sz/l ([y] [k] sz/l ([w] [g] k)).
ex2 : sz (fn ([y] y)) (ns (ns one)) = sz/l ([y] [k] k).
