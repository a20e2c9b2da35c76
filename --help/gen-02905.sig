nn : type.
o : nn.
suc : nn -> nn.
k : nn = suc (suc o).

list : nn -> type.
vnil : list o.
cons : {m} nn -> list m -> list (suc m).
ys : list (suc (suc k)) = cons (suc (suc o)) (suc o) (cons (suc o) o (cons o (suc o) vnil)).
eql : {m : nn} list m -> list m -> type.
eqv/r : {n : nn} {v} eql n v v.
ev : eql _ (cons _ (suc o) (cons _ k vnil)) (cons _ (suc o) (cons _ k vnil)) = eqv/r _ _.
term : type.
fn : (term -> term) -> term. ap : term -> term -> term.
sz : term -> nn -> type.
sz/ap : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (suc N1).   %% comment
sl : ({y} sz y (suc o) -> sz (F y) N) -> sz (fn F) (suc N).
idt : term = fn ([y] ap (fn ([q] q)) y).
d : sz idt (suc (suc k)) = sl ([y] [h] sz/ap (sl ([q] [g] g)) h).
term1 : term = fn ([v] ap v v).
sz1 : sz term1 (suc (suc (suc (suc o)))) = sl ([v] [h] sz/ap h h).
sz1'2 : sz (fn ([v] fn ([w] v))) (suc (suc (suc o))) = sl ([v] [h] sl ([w] [g] h)).
