num : type.
nz : num.

ns : num -> num.
term : type.
fn : (term -> term) -> term.   %% comment
ap : term -> term -> term.
size : term -> num -> type.
size/ap : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (ns N1).

sl : ({y : term} size y (ns nz) -> size (F y) N) -> size (fn F) (ns N).
ex : size (fn ([y] y)) (ns (ns nz)) = sl ([y] [h] h).
d : size (fn ([y] ap (fn ([q] q)) y)) (ns (ns (ns (ns nz)))) = sl ([y] [h] size/ap (sl ([q] [g] g)) h).
