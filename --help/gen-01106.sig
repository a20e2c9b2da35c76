num : type.
nz : num.

succ : num -> num.
exp : type.
abs : (exp -> exp) -> exp. apply : exp -> exp -> exp. size : exp -> num -> type.
sa : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (succ N1).
sz/l : ({y} size y (succ nz) -> size (F y) N) -> size (abs F) (succ N).
term1 : exp = abs ([y] y).
ex : size term1 (succ (succ nz)) = sz/l ([y] [h] h).
sz1 : size (abs ([v] abs ([w] v))) (succ (succ (succ nz))) = sz/l ([v] [h] sz/l ([w] [g] h)).
