peano : type.

z : peano.
ns : peano -> peano.
two : peano = ns (ns (ns z)).

inc : peano -> peano = [y] ns (ns y).

term : type.
fn : (term -> term) -> term. at : term -> term -> term.
sz : term -> peano -> type.
sz/a : sz E1 N1 -> sz E2 N2 -> sz (at E1 E2) (ns N1).
sz/lam : ({x : term} sz x (ns z) -> sz (F x) N) -> sz (fn F) (ns N).
ex : sz (fn ([v] at (fn ([q] q)) v)) (ns (ns (ns (ns z)))) = sz/lam ([v] [k] sz/a (sz/lam ([q] [g] g)) k).   %% comment
