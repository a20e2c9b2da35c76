%% random signature, 11 declarations
num : type.
o : num.
succ : num -> num.
plus2 : num -> num = [b] succ (succ b).
exp : type.
abs : (exp -> exp) -> exp.
at : exp -> exp -> exp.
depth : exp -> num -> type.
sz/a : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (succ N1).
sl : ({y} depth y (succ o) -> depth (F y) N) -> depth (abs F) (succ N).
ex : depth (abs ([v] at (abs ([q] q)) v)) (succ (succ (succ (succ o)))) = sl ([v] [k] sz/a (sl ([q] [g] g)) k).
