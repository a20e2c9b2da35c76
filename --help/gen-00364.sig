%% random signature, 21 declarations
nat : type. zero : nat.
ns : nat -> nat. inc : nat -> nat = [v] ns (ns (ns v)).
term : type.
lam : (term -> term) -> term.
at : term -> term -> term.
sz : term -> nat -> type.
sz/ap : sz E1 N1 -> sz E2 N2 -> sz (at E1 E2) (ns N1).
sz/lam : ({x} sz x (ns zero) -> sz (F x) N) -> sz (lam F) (ns N).
term1 : term = lam ([y] y).
sz1 : sz term1 (ns (ns zero)) = sz/lam ([y] [h] h).
sz1'2 : sz (lam ([y] at (lam ([q] q)) y)) (ns (ns (ns (ns zero)))) = sz/lam ([y] [h] sz/ap (sz/lam ([q] [g] g)) h).
ex : sz (lam ([v] at v v)) (ns (ns (ns zero))) = sz/lam ([v] [h] sz/ap h h).
eq : nat -> nat -> type.
eq/refl : eq N N.
e : eq (inc (ns zero)) (ns (ns (ns (ns zero)))) = eq/refl. q : eq (ns (ns zero)) (ns (ns zero)) = eq/refl.   %% comment
g : nat = zero.
def : nat = zero.
def2 : nat -> nat -> nat = [y] [b] def.
