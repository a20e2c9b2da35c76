num : type.
z : num.
succ : num -> num.
term : type.
fn : (term -> term) -> term.
apply : term -> term -> term.
sz : term -> num -> type. sa : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (succ N1).
sz/lam : ({x : term} sz x (succ z) -> sz (F x) N) -> sz (fn F) (succ N).
d : sz (fn ([y] fn ([w] y))) (succ (succ (succ z))) = sz/lam ([y] [h] sz/lam ([w] [g] h)). d2 : sz (fn ([y] fn ([w] y))) (succ (succ (succ z))) = sz/lam ([y] [h] sz/lam ([w] [g] h)).
d3 : sz (fn ([v] v)) (succ (succ z)) = sz/lam ([v] [h] h).
