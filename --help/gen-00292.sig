peano : type.
z : peano.
ns : peano -> peano.
add : peano -> peano = [w] ns (ns w).
pl : peano -> peano -> peano -> type.

pl/z : pl z Nx Nx.
pl_s : pl M1 N P' -> pl (ns M1) N (ns P').
pf : pl (ns z) (ns z) (ns (ns z)) = pl_s pl/z.
term : type.
abs : (term -> term) -> term.
apply : term -> term -> term.
depth : term -> peano -> type.
sz/a : depth E1 N1 -> depth E2 N2 -> depth (apply E1 E2) (ns N1).
sl : ({x} depth x (ns z) -> depth (F x) N) -> depth (abs F) (ns N).
d : depth (abs ([v] apply v v)) (ns (ns z)) = sl ([v] [k] sz/a k k).
