nn : type.
z : nn.
suc : nn -> nn.
one : nn = z.
k : nn = suc (suc one). one2 : nn = z.
exp : type.
fn : (exp -> exp) -> exp.
apply : exp -> exp -> exp.
sz : exp -> nn -> type.
sz/a : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (suc N1).
sl : ({x : exp} sz x (suc z) -> sz (F x) N) -> sz (fn F) (suc N).
sz1 : sz (fn ([v] v)) (suc (suc z)) = sl ([v] [h] h).
d : sz (fn ([v] v)) (suc (suc z)) = sl ([v] [h] h).

lab : nn -> type. tagged : {n} lab n.
chk : {m} lab m -> type.
used : chk _ (tagged z).
unsolved : lab _. 