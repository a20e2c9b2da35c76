peano : type.
zero : peano.
succ : peano -> peano.
plus : peano -> peano -> peano -> type. plus/z : plus zero N N.
plus_s : plus M N P -> plus (succ M) N (succ P).
sum : plus (succ (succ (succ zero))) (succ (succ zero)) (succ (succ (succ (succ (succ zero))))) = plus_s (plus_s (plus_s plus/z)).
twice : peano -> peano -> type.
di : plus N N M -> twice N M.
d2 : twice (succ zero) (succ (succ zero)) = di (plus_s plus/z).
exp : type.
abs : (exp -> exp) -> exp.
at : exp -> exp -> exp.
depth : exp -> peano -> type. sz/a : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (succ N1). sl : ({y : exp} depth y (succ zero) -> depth (F y) N) -> depth (abs F) (succ N).
ex_t : exp = abs ([y] at y y).
ex : depth ex_t (succ (succ (succ zero))) = sl ([y] [h] sz/a h h).
