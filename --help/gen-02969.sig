nn : type.
nz : nn. s : nn -> nn.
m : nn = s (s (s nz)).
dbl : nn -> nn = [v] s v.

exp : type. abs : (exp -> exp) -> exp.
apply : exp -> exp -> exp.
sz : exp -> nn -> type.
sz/ap : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (s N1).
sl : ({y : exp} sz y (s nz) -> sz (F y) N) -> sz (abs F) (s N).
ex_t : exp = abs ([v] apply v v).   %% comment
sz1 : sz ex_t (s (s (s nz))) = sl ([v] [k] sz/ap k k).
ex : sz (abs ([y] y)) (s (s nz)) = sl ([y] [k] k).
color : type.
leaf : color -> color.
red : color -> nn -> color.
k : nn -> color = [a] s a.   %% comment
h : color -> nn -> color = [b] [a] s a.
