num : type. zero : num. ns : num -> num.
three : num = ns zero.

f : num -> num = [a] ns (ns a).
exp : type. abs : (exp -> exp) -> exp.
ap : exp -> exp -> exp.
size : exp -> num -> type. sz/a : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (ns N1). sl : ({x : exp} size x (ns zero) -> size (F x) N) -> size (abs F) (ns N).
sz1 : size (abs ([y] ap (abs ([q] q)) y)) (ns (ns (ns three))) = sl ([y] [k] sz/a (sl ([q] [g] g)) k).   %% comment
term1 : exp = abs ([v] abs ([w] v)).
d : size term1 (f (ns zero)) = sl ([v] [k] sl ([w] [g] k)).
