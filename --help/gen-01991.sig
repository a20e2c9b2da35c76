num : type.
nz : num. succ : num -> num.
term : type.
lam : (term -> term) -> term.
ap : term -> term -> term. sz : term -> num -> type.
sz/a : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (succ N1).
sz/l : ({x} sz x (succ nz) -> sz (F x) N) -> sz (lam F) (succ N).
sz1 : sz (lam ([v] ap (lam ([q] q)) v)) (succ (succ (succ (succ nz)))) = sz/l ([v] [k] sz/a (sz/l ([q] [g] g)) k).
sz1'2 : sz (lam ([v] ap v v)) (succ (succ (succ nz))) = sz/l ([v] [k] sz/a k k).
lab : num -> type.
lbl : {n : num} lab n.
use : {m} lab m -> type.

hd : use _ (lbl (succ nz)). many : num nz.
