peano : type.
z : peano.
ns : peano -> peano.
term : type. lam : (term -> term) -> term.
apply : term -> term -> term. sz : term -> peano -> type.
sz/ap : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (ns N1).
sz/l : ({y} sz y (ns z) -> sz (F y) N) -> sz (lam F) (ns N).
sz1 : sz (lam ([y] apply (lam ([q] q)) y)) (ns (ns (ns (ns z)))) = sz/l ([y] [h] sz/ap (sz/l ([q] [g] g)) h).
idt : term = lam ([y] y).
sz1'2 : sz idt (ns (ns z)) = sz/l ([y] [h] h).
sz1'3 : sz (lam ([v] v)) (ns (ns z)) = sz/l ([v] [h] h). 