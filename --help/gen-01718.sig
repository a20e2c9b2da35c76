%% random signature, 14 declarations
peano : type.
o : peano.
succ : peano -> peano.
k : peano = o.
one : peano = k.
three : peano = succ (succ o).
add : peano -> peano = [w] succ (succ (succ w)). term : type.
lam : (term -> term) -> term.
ap : term -> term -> term.
sz : term -> peano -> type.
sz/ap : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (succ N1). sl : ({x} sz x (succ o) -> sz (F x) N) -> sz (lam F) (succ N).
d : sz (lam ([v] ap (lam ([q] q)) v)) (succ (succ (succ (succ o)))) = sl ([v] [h] sz/ap (sl ([q] [g] g)) h).
