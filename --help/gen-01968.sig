%% random signature, 20 declarations
nn : type.
nz : nn.

ns : nn -> nn.
sum : nn -> nn -> nn -> type.
pz : sum nz N N.

sum_s : sum M N P -> sum (ns M) N (ns P).
sum2 : sum (ns (ns (ns nz))) (ns nz) (ns (ns (ns (ns nz)))) = sum_s (sum_s (sum_s pz)).
double : nn -> nn -> type.
double/i : sum N N M -> double N M.
d2 : double (ns (ns (ns nz))) (ns (ns (ns (ns (ns (ns nz)))))) = double/i (sum_s (sum_s (sum_s pz))).
exp : type.
lam : (exp -> exp) -> exp.
apply : exp -> exp -> exp. size : exp -> nn -> type.
sa : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (ns N1). sz/l : ({x} size x (ns nz) -> size (F x) N) -> size (lam F) (ns N).
sz1 : size (lam ([y] apply (lam ([q] q)) y)) (ns (ns (ns (ns nz)))) = sz/l ([y] [h] sa (sz/l ([q] [g] g)) h).
whnf : exp -> exp -> type.
whnf/b : whnf (apply (lam F) E) (F E).
rd : whnf (apply (lam ([y] y)) (lam ([q] q))) (lam ([q] q)) = whnf/b.
