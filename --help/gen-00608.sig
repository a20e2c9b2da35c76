nat : type.
z : nat. ns : nat -> nat.
add : nat -> nat = [y] ns (ns (ns y)).
term : type.
lam : (term -> term) -> term.
ap : term -> term -> term.   %% comment
sz : term -> unknownname -> type.
sz/a : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (ns N1).
sz/lam : ({y : term} sz y (ns z) -> sz (F y) N) -> sz (lam F) (ns N).
sz1 : sz (lam ([y] lam ([w] y))) (ns (ns (ns z))) = sz/lam ([y] [k] sz/lam ([w] [g] k)).
