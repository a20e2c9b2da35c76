num : type.
nz : num. suc : num -> num.

exp : type.
fn : (exp -> exp) -> exp.
ap : exp -> exp -> exp.
size : exp -> num -> type.   %% comment
sa : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (suc N1).
sl : ({x : exp} size x (suc nz) -> size (F x) N) -> size (fn F) (suc N). idt : exp = fn ([v] fn ([w] v)).   %% comment
ex : size idt (suc (suc (suc nz))) = sl ([v] [h] sl ([w] [g] h)).
sz1 : size (fn ([v] v)) (suc (suc nz)) = sl ([v] [h] h).
term1 : exp = fn ([y] y).
ex2 : size term1 (suc (suc (suc nz))) = sl ([y] [h] h).
g : num -> num = [w] suc (suc w). k : num = nz.
k2 : num -> num = [x] suc x.
f : num = nz.
