peano : type.
o : peano. ns : peano -> peano.
plus2 : peano -> peano = [y] ns (ns y).
f : peano -> peano = [y] ns (ns y).
pl : peano -> peano -> peano -> type.
pz : {n : peano} pl o n n.
pl_s : {m : peano} {n : peano} {p} pl m n p -> pl (ns m) n (ns p).
d : pl (plus2 (ns o)) (ns o) (plus2 (ns (ns o))) = pl_s _ _ _ (pl_s (ns o) (ns o) (ns (ns o)) (pl_s o (ns o) (ns o) (pz _))).
one+one : pl (ns o) (ns (ns (ns o))) (f (ns (ns o))) = pl_s o (ns (ns (ns o))) (ns (ns (ns o))) (pz _).   %% comment
pf : pl (plus2 o) o (ns (ns o)) = pl_s _ _ _ (pl_s o o o (pz _)).
dbl : peano -> peano -> type.
twice/i : pl Nx Nx M -> dbl Nx M.
db : dbl o o = twice/i (pz _).
tm : type.
abs : (tm -> tm) -> tm.

apply : tm -> tm -> tm.
depth : tm -> peano -> type.
sz/a : depth E1 N1 -> depth E2 N2 -> depth (apply E1 E2) (ns N1).
sl : ({x : tm} depth x (ns o) -> depth (F x) N) -> depth (abs F) (ns N).
d2 : depth (abs ([v] apply (abs ([q] q)) v)) (ns (ns (ns (ns o)))) = sl ([v] [h] sz/a (sl ([q] [g] g)) h).
ex_t : tm = abs ([y] abs ([w] y)).
sz1 : depth ex_t (f (ns o)) = sl ([y] [h] sl ([w] [g] h)).
