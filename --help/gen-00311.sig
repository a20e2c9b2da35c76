nn : type.
z : nn.
s : nn -> nn.
f : nn -> nn = [b] s (s b).
plus2 : nn -> nn = [w] s (s (s (f w))).
exp : type.
lam : (exp -> exp) -> exp.
at : exp -> exp -> exp. depth : exp -> nn -> type.
sa : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (s N1).
depth/lam : ({y : exp} depth y (s z) -> depth (F y) N) -> depth (lam F) (s N).
sz1 : depth (lam ([y] lam ([w] y))) (s (s (s z))) = depth/lam ([y] [h] depth/lam ([w] [g] h)). d : depth (lam ([v] at (lam ([q] q)) v)) (s (s (s (s z)))) = depth/lam ([v] [h] sa (depth/lam ([q] [g] g)) h).
