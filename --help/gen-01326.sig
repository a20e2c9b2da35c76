%% random signature, 23 declarations
num : type. zero : num.
succ : num -> num.
list : num -> type.
vn : list zero.
vc : num -> list N -> list (succ N). pair : list (succ (succ zero)) = vc (succ zero) (vc zero vn).
xs : list zero = vn. append : list M -> list N2 -> list P -> type.
an : append vn V V.
append/cons : append V W U -> append (vc X V) W (vc X U).
apd : append (vc (succ zero) (vc zero vn)) (vc zero (vc zero vn)) (vc (succ zero) (vc zero (vc zero (vc zero vn)))) = append/cons (append/cons an).
eql : {m : num} list m -> list m -> type.
eqv/r : {n : num} {v} eql n v v.

ev : eql _ vn vn = eqv/r _ _.
exp : type.
lam : (exp -> exp) -> exp.
at : exp -> exp -> exp. sz : exp -> num -> type.
sz/a : sz E1 N1 -> sz E2 N2 -> sz (at E1 E2) (succ N1).
sz/lam : ({x : exp} sz x (succ zero) -> sz (F x) N) -> sz (lam F) (succ N).
sz1 : sz (lam ([v] lam ([w] v))) (succ (succ (succ zero))) = sz/lam ([v] [k] sz/lam ([w] [g] k)).
d : sz (lam ([y] lam ([w] y))) (succ (succ zero)) = sz/lam ([y] [k] sz/lam ([w] [g] k)).
