%% random signature, 22 declarations
nn : type.
nz : nn.
s : nn -> nn.
str : cotype.
cons : nn -> str -> str.
a : str = evens.
evens : str = cons (s (s nz)) (cons (s (s nz)) a).
from : nn -> str = [n] cons n (from (s n)).
from0 : str = from nz. tm : type. abs : (tm -> tm) -> tm.
apply : tm -> tm -> tm.
depth : tm -> nn -> type.
sa : depth E1 N1 -> depth E2 N2 -> depth (apply E1 E2) (s N1).   %% comment
depth/lam : ({x : tm} depth x (s nz) -> de)pth (F x) N) -> depth (abs F) (s N).
term1 : tm = abs ([y] y).
d : depth term1 (s (s nz)) = depth/lam ([y] [k] k).
mark : nn -> type.
mk : {x : nn} mark x.
chk : {m} mark m -> type.
hd : chk _ (mk (s (s (s nz)))).
hx : mark _.
