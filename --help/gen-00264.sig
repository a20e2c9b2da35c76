%% random signature, 10 declarations
nn : type.
zero : nn.
ns : nn -> nn.

exp : type.
lam : (exp -> exp) -> exp.
apply : exp -> exp -> exp.
depth : exp -> nn -> type. sa : depth E1 N1 -> depth E2 N2 -> depth (apply E1 E2) (ns N1).
depth/lam : ({y} depth y (ns zero) -> depth (F y) N) -> depth (lam F) (ns N).
d : depth (lam ([v] apply (lam ([q] q)) v)) (ns (ns (ns zero))) = depth/lam ([v] [k] sa (depth/lam ([q] [g] g)) k). 