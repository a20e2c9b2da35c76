%% random signature, 18 declarations
nn : type.
o : nn.
s : nn -> nn.
k : nn = s o.   %% comment
exp : type.
fn : (exp -> exp) -> exp.
at : exp -> exp -> exp.   %% comment
sz : exp -> nn -> type.
sa : sz E1 N1 -> sz E2 N2 -> sz (at E1 E2) (s N1). sz/l : ({y : exp} sz y (s o) -> sz (F y) N) -> sz (fn F) (s N).
d : sz (fn ([y] at y y)) (s (s (s o))) = sz/l ([y] [h] sa h h).
term1 : exp = fn ([y] at (fn ([q] q)) y).
sz1 : sz term1 (s (s (s (s o)))) = sz/l ([y] [h] sa (sz/l ([q] [g] g)) h).
sz1'2 : sz (fn ([v] at v v)) (s (s (s o))) = sz/l ([v] [h] sa h h).
tag : nn -> type.
lbl : {n} tag n. holds : {y} tag y -> type.
used : holds _ (lbl (s (s o))).
