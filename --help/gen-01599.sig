peano : type. zero : peano.
succ : peano -> peano.
exp : type.
abs : (exp -> exp) -> exp.
apply : exp -> exp -> exp.
depth : exp -> peano -> type.
sa : depth E1 N1 -> depth E2 N2 -> depth (apply E1 E2) (succ N1).   %% comment
sl : ({x} depth x (succ zero) -> depth (F x) N) -> depth (abs F) (succ N).
ex_t : exp = abs ([v] apply v v).
d : depth ex_t (succ (succ (succ zero))) = sl ([v] [h] sa h h). term1 : exp = abs ([v] v).
sz1 : depth term1 (succ (succ zero)) = sl ([v] [h] h).
ex_t2 : exp = abs ([v] v).
d2 : depth ex_t2 (succ zero) = sl ([v] [h] h).
eq : peano -> peano -> type.
refl : eq N N.
pf : eq zero (succ zero) = refl. e : eq zero zero = refl.
tree : type.
node : peano -> tree.

k : tree -> tree -> peano = [y] [b] y.
h : tree -> peano -> tree = [x] [b] x.
h2 : tree -> peano -> tree = [b] [w] node w.

