peano : type.

nz : peano.
ns : peano -> peano.
one : peano = ns (ns nz).
three : peano = ns (ns nz).
m : peano = nz.
term : type.
fn : (term -> term) -> term.
at : term -> term -> term.
size : term -> peano -> type.
size/ap : size E1 N1 -> size E2 N2 -> size (at E1 E2) (ns N1).
sl : ({y : term} size y (ns nz) -> size (F y) N) -> size (fn F) (ns N).
sz1 : size (fn ([y] at y y)) (ns (ns (ns nz))) = sl ([y] [h] size/ap h h).
term1 : term = fn ([v] at (fn ([q] q)) v).
ex : size term1 (ns (ns (ns (ns nz)))) = sl ([v] [h] size/ap (sl ([q] [g] g)) h).
d : size (fn ([y] at y y)) (ns (ns (ns m))) = sl ([y] [h] size/ap h h).
