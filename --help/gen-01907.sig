nn : type.
z : nn. suc : nn -> nn.
two : nn = suc z.
one : nn = suc (suc (suc (suc z))).
exp : type.
abs : (exp -> exp) -> exp.
apply : exp -> exp -> exp.   %% comment
depth : exp -> nn -> type.
depth/ap : depth E1 N1 -> depth E2 N2 -> depth (apply E1 E2) (suc N1).
sz/l : ({y} depth y (suc z) -> depth (F y) N) -> depth (abs F) (suc N).

ex : depth (abs ([y] abs ([w] y))) (suc (suc (suc z))) = sz/l ([y] [h] sz/l ([w] [g] h)).
d : depth (abs ([y] apply (abs ([q] q)) y)) one = sz/l ([y] [h] depth/ap (sz/l ([q] [g] g)) h).
