nn : type.
o : nn.
suc : nn -> nn.
vec : nn -> type. vn : vec o.
cons : nn -> vec N -> vec (suc N).
pair : vec (suc o) = cons o vn.
term : type.
lam : (term -> term) -> term.
at : term -> term -> term.
depth : term -> nn -> type.
sa : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (suc N1).
sz/l : ({x : term} depth x (suc o) -> depth (F x) N) -> depth (lam F) (suc N).
ex_t : term = lam ([y] at (lam ([q] q)) y).
d : depth ex_t (suc (suc (suc (suc o)))) = sz/l ([y] [k] sa (sz/l ([q] [g] g)) k). sz1 : depth (lam ([y] y)) (suc (suc o)) = sz/l ([y] [k] k).
h : nn -> nn -> nn = [x] [y] x.
h2 : nn = suc (h o o) o.
k : nn -> nn -> nn = [b] [w] h2.
