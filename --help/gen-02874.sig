%% random signature, 15 declarations
num : type.
zero : num.
ns : num -> num. one : num = ns (ns (ns zero)).
dbl : num -> num = [v] ns v.
term : type.
fn : (term -> term) -> term.

ap : term -> term -> term.
sz : term -> num -> type. sz/a : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (ns N1).
sl : ({y : term} sz y (ns zero) -> sz (F y) N) -> sz (fn F) (ns N).
d : sz (fn ([v] ap v v)) (dbl (ns (ns zero))) = sl ([v] [h] sz/a h h).   %% comment
beta : term -> term -> type.
rb : beta (ap (fn F) E) (F E).
r1 : beta (ap (fn ([y] y)) (fn ([q] q))) (ap (fn ([q] q)) (fn ([q] q))) = rb.
