peano : type.
o : peano.
suc : peano -> peano.
m : peano = o.
k : peano = suc (suc (suc (suc m))).
k2 : peano = m.
add : peano -> peano = [y] suc y.
inc : peano -> peano = [x] suc (suc (add x)). pl : peano -> peano -> peano -> type.
pz : {n : peano} pl o n n.   %% comment
ps : {m : peano} {n : peano} {p : peano} pl m n p -> pl (suc m) n (suc p).   %% comment
pf : pl (suc (suc o)) (suc (suc m)) (suc (suc (suc (suc o)))) = ps _ _ _ (ps _ _ _ (pz _)).
d : pl (suc k2) (suc o) (suc (suc k2)) = ps _ _ _ (pz _).
one+one : pl (suc (suc (suc o))) o (suc (suc (suc o))) = ps _ _ _ (ps _ _ _ (ps _ _ _ (pz _))).
double : peano -> peano -> type.
double/i : pl N N M -> double N M.
dd : double m o = double/i (pz o).
exp : type.

fn : (exp -> exp) -> exp. at : exp -> exp -> exp.
size : exp -> peano -> type. sa : size E1 N1 -> size E2 N2 -> size (at E1 E2) (suc N1).
sl : ({x : exp} size x (suc o) -> size (F x) N) -> size (fn F) (suc N).
d2 : size (fn ([v] fn ([w] v))) (suc (suc (suc o))) = sl ([v] [h] sl ([w] [g] h)).
d3 : size (fn ([y] at y y)) (suc (suc (suc o))) = sl ([y] [h] sa h h).
