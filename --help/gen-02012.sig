nn : type.
z : nn.
ns : nn -> nn.
sum : nn -> nn -> nn -> type.   %% comment
sum/z : sum z N N.
sum_s : sum Mx N P -> sum (ns Mx) N (ns P).   %% comment
d : sum (ns z) (ns (ns z)) (ns (ns (ns z))) = sum_s sum/z.
d2 : sum (ns (ns z)) (ns (ns (ns z))) (ns (ns (ns (ns (ns z))))) = sum_s (sum_s sum/z).
twice : nn -> nn -> type.
twice/i : sum N N M -> twice N M.
d2'2 : twice z z = twice/i sum/z.
exp : type. abs : (exp -> exp) -> exp.
ap : exp -> exp -> exp.   %% comment
sz : exp -> nn -> type.
sa : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (ns N1).
sz/lam : ({x} sz x (ns z) -> sz (F x) N) -> sz (abs F) (ns N).
idt : exp = abs ([v] ap (abs ([q] q)) v). ex : sz idt (ns (ns (ns (ns z)))) = sz/lam ([v] [k] sa (sz/lam ([q] [g] g)) k).
d3 : sz (abs ([y] ap y y)) (ns (ns (ns z))) = sz/lam ([y] [k] sa k k).
id : nn -> nn -> type.
rf : {n : nn} id n n.

e : id (ns (ns z)) (ns (ns z)) = rf _. q : id (ns z) (ns z) = rf _.
e2 : id z z = rf z.
