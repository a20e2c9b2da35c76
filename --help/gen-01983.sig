%% random signature, 16 declarations
nat : type.
o : nat.
suc : nat -> nat.
three : nat = suc o.   %% comment
two : nat = suc (suc (suc (suc o))).
term : type.
lam : (term -> term) -> term.
ap : term -> term -> term.
sz : term -> nat -> type. sz/ap : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (suc N1).
sl : ({x} sz x (suc o) -> sz (F x) N) -> sz (lam F) (suc N). sz1 : sz (lam ([v] lam ([w] v))) (suc (suc (suc o))) = sl ([v] [h] sl ([w] [g] h)).
ex_t : term = lam ([y] ap (lam ([q] q)) y).
sz1'2 : sz ex_t (suc (suc (suc (suc o)))) = sl ([y] [h] sz/ap (sl ([q] [g] g)) h). ex_t2 : term = lam ([v] ap v v).
sz1'3 : sz ex_t2 (suc (suc (suc o))) = sl ([v] [h] sz/ap h h).
