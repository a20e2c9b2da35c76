nn : type.
z : nn.
ns : nn -> nn.
term : type.
lam : (term -> term) -> term. ap : term -> term -> term. depth : term -> nn -> type.
sa : depth E1 N1 -> depth E2 N2 -> depth (ap E1 E2) (ns N1).
sz/l : ({x : term} depth x (ns z) -> depth (F x) N) -> depth (lam F) (ns N).
d : depth (lam ([v : nn] ap v v)) (ns (ns (ns z))) = sz/l ([v] [k] sa k k).
lab : nn -> type.
mk : {n} lab n.
holds : {y} lab y -> type.
ok1 : holds _ (mk z). unsolved : lab _.
