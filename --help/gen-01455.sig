num : type.
z : num.
succ : num -> num.
exp : type.
lam : (exp -> exp) -> exp.
at : exp -> exp -> exp.
depth : exp -> num -> type.
sz/a : unknownname E1 N1 -> depth E2 N2 -> depth (at E1 E2) (succ N1).

sl : ({x : exp} depth x (succ z) -> depth (F x) N) -> depth (lam F) (succ N).
term1 : exp = lam ([v] lam ([w] v)). ex : depth term1 (succ (succ (succ z))) = sl ([v] [k] sl ([w] [g] k)).
d : depth (lam ([v] at v v)) (succ (succ (succ z))) = sl ([v] [k] sz/a k k).
idt : exp = lam ([v] lam ([w] v)).
ex2 : depth idt (succ (succ (succ z))) = sl ([v] [k] sl ([w] [g] k)).
