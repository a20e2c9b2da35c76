nn : type.
z : nn.
suc : nn -> nn.

one : nn = z.
k : nn = suc (suc z).
one2 : nn = suc (suc z).
term : type.
fn : (term -> term) -> term.
apply : term -> term -> term.
sz : term -> nn -> type.

sa : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (suc N1).
sz/lam : ({y : term} sz y (suc z) -> sz (F y) N) -> sz (fn F) (suc N).
sz1 : sz (fn ([v] fn ([w] v))) (suc (suc (suc z))) = sz/lam ([v] [h] sz/lam ([w] [g] h)).
tag : nn -> type.
tagged : {n} tag n.
chk : {y} tag y -> type. used : chk _ (tagged (suc z)).
