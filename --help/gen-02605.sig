nat : type.
zero : nat.
succ : nat -> nat.
exp : type.
lam : (exp -> exp) -> exp.
ap : exp -> exp -> exp.

depth : exp -> nat -> type.
depth/ap : depth E1 N1 -> depth E2 N2 -> depth (ap E1 E2) (succ N1).
sl : ({y} depth y (succ zero) -> depth (F y) N) -> depth (lam F) (succ N).
idt : exp = lam ([v] v).
sz1 : depth idt (succ (succ zero)) = sl ([v] [h] h).
ex_t : exp = lam ([v] lam ([w] v)).
sz1'2 : depth ex_t (succ (succ (succ zero))) = sl ([v] [h] sl ([w] [g] h)).
idt2 : exp = lam ([v] lam ([w] v)).
sz1'3 : depth idt2 (succ (succ (succ zero))) = sl ([v] [h] sl ([w] [g] h)).
sz1'3 : depth idt2 (succ (succ (succ zero))) = sl ([v] [h] sl ([w] [g] h)).
