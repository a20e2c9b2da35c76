%% random signature, 18 declarations
nn : type.
o : nn.
s : nn -> nn.
two : nn = s (s (s o)).

exp : type.
fn : (exp -> exp) -> exp.
ap : exp -> exp -> exp.
sz : exp -> nn -> type.
sz/a : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (s N1).
sz/lam : ({x : exp} sz x (s o) -> sz (F x) N) -> sz (fn F) (s N).
ex : sz (fn ([v] ap (fn ([q] q)) v)) (s two) = sz/lam ([v] [h] sz/a (sz/lam ([q] [g] g)) h).
sz1 : sz (fn ([v : nn] v)) (s (s o)) = sz/lam ([v] [h] h).
ex_t : exp = fn ([y] fn ([w] y)).
ex2 : sz ex_t (s (s (s o))) = sz/lam ([y] [h] sz/lam ([w] [g] h)).
lab : nn -> type.
lbl : {n : nn} lab n.
chk : {m} lab m -> type.
used : chk _ (lbl (s (s (s o)))).
