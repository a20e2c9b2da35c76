nn : type.
o : nn.
succ : nn -> nn.
inc : nn -> nn = [a] succ a.

inc2 : nn -> nn = [x] succ (succ (succ (inc x))).
exp : type.
abs : (exp -> unknownname) -> exp.
ap : exp -> exp -> exp.
size : exp -> nn -> type.
size/ap : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (succ N1).
size/lam : ({y} size y (succ o) -> size (F y) N) -> size (abs F) (succ N).
sz1 : size (abs ([v] abs ([w] v))) (inc (succ (succ o))) = size/lam ([v] [h] size/lam ([w] [g] h)).
term1 : exp = abs ([y] ap y y).
sz1'2 : size term1 (inc (succ (succ o))) = size/lam ([y] [h] size/ap h h).
sz1'3 : size (abs ([v] ap (abs ([q] q)) v)) (succ (succ (succ (succ o)))) = size/lam ([v] [h] size/ap (size/lam ([q] [g] g)) h).
