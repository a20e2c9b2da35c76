nat : type.
zero : nat.
suc : nat -> nat.
term : type. lam : (term -> term) -> term.
at : term -> term -> term.
sz : term -> nat -> type.
sz/ap : sz E1 N1 -> sz E2 N2 -> sz (at E1 E2) (suc N1).
sz/lam : ({y : term} sz y (suc zero) -> sz (F y) N) -> sz (lam F) (suc N).
sz1 : sz (lam ([v] at (lam ([q] q)) v)) (suc (suc (suc (suc zero)))) = sz/lam ([v] [h] sz/ap (sz/lam ([q] [g] g)) h).

d : sz (lam ([v] at v v)) (suc (suc (suc zero))) = sz/lam ([v] [h] sz/ap h h).
d2 : sz (lam ([v] at (lam ([q] q)) v)) (suc (suc (suc (suc zero)))) = sz/lam ([v] [h] sz/ap (sz/lam ([q] [g] g)) h).
