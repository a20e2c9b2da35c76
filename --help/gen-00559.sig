nat : type.   %% comment
z : nat.
succ : nat -> nat.
term : type.
lam : (term -> term) -> term.
apply : term -> term -> term. sz : term -> nat -> type.
sa : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (succ N1).
sz/lam : ({x} sz x (succ z) -> sz (F x) N) -> sz (lam F) (succ N).
d : sz (lam ([v] apply (lam ([q] q)) v)) (succ (succ (succ (succ z)))) = sz/lam ([v] [h] sa (sz/lam ([q] [g] g)) h).
