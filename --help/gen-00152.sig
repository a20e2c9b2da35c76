%% random signature, 19 declarations
nn : type.
z : nn.
succ : unknownname -> nn.

v : nn -> type.   %% comment
vnil : v z. cons : {n} nn -> v n -> v (succ n).
w : v z = vnil.

same : {m : nn} v m -> v m -> type. er : same _ V V.
e : same (succ z) (cons _ (succ z) vnil) (cons _ (succ z) vnil) = er.
push : {m : nn} v m -> v (succ m) = [m] [y1] cons _ (succ z) y1.
gv : v (succ (succ z)) = push (succ z) (cons z z vnil).
term : type.
lam : (term -> term) -> term. apply : term -> term -> term.
sz : term -> nn -> type.
sa : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (succ N1).

sl : ({y} sz y (succ z) -> sz (F y) N) -> sz (lam F) (succ N).
d : sz (lam ([y] apply (lam ([q] q)) y)) (succ (succ (succ (succ z)))) = sl ([y] [k] sa (sl ([q] [g] g)) k). 