nat : type.
zero : nat.
succ : nat -> nat.
exp : type.
fn : (exp -> exp) -> exp.

ap : exp -> exp -> exp.
sz : exp -> nat -> type. sz/ap : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (succ N1). sl : ({x : exp} sz x (succ zero) -> sz (F x) N) -> sz (fn F) (succ N).
sz1 : sz (fn ([v] ap v v)) (succ (succ (succ zero))) = sl ([v] [k] sz/ap k k).
beta : exp -> exp -> type.
beta/b : beta (ap (fn F) E) (F E).
rd : beta (ap (fn ([y] y)) (fn ([q] q))) (fn ([q] q)) = beta/b. 