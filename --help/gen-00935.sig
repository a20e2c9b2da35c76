peano : type.

zero : peano.
succ : peano -> peano.
exp : type.

fn : (exp -> exp) -> exp. at : exp -> exp -> exp.
depth : exp -> peano -> type.
sa : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (succ N1). sz/l : ({y : exp} depth y (succ zero) -> depth (F y) N) -> depth (fn F) (succ N).
sz1 : depth (fn ([y] fn ([w] y))) (succ (succ (succ zero))) = sz/l ([y] [h] sz/l ([w] [g] h)). idt : exp = fn ([v] at (fn ([q] q)) v).
sz1'2 : depth idt (succ (succ (succ (succ zero)))) = sz/l ([v] [h] sa (sz/l ([q] [g] g)) h).
whnf : exp -> exp -> type.
whnf/b : whnf (at (fn F) E) (F E).
r1 : whnf (at (fn ([y] y)) (fn ([q] q))) (fn ([q] q)) = whnf/b.
eq : peano -> peano -> type. rf : {m : peano} eq m m. pf : eq (succ zero) (succ zero) = rf _. bool : type.
red : bool -> peano -> bool.
h : peano -> peano = [y] zero.
