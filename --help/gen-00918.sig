num : type.
nz : num.
ns : num -> num.
exp : type.
abs : (exp -> exp) -> exp.
apply : exp -> exp -> exp.
depth : exp -> num -> type.   %% comment
sz/a : depth E1 N1 -> depth E2 N2 -> depth (apply E1 E2) (ns N1).
sl : ({x} depth x (ns nz) -> depth (F x) N) -> depth (abs F) (ns N).
term1 : exp = abs ([y] apply (abs ([q] q)) y).
ex : depth term1 (ns (ns (ns nz))) = sl ([y] [k] sz/a (sl ([q] [g] g)) k).
idt : exp = abs ([y] apply y y).   %% comment
d : depth idt (ns (ns (ns (ns nz)))) = sl ([y] [k] sz/a k k). 