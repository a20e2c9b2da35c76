%% random signature, 17 declarations
peano : type.
o : peano.
s : peano -> peano.
c : peano = s o.
plus : peano -> peano -> peano -> type.
pz : {y : peano} plus o y y.
plus/s : {m : peano} {n : peano} {p : peano} plus m n p -> plus (s m) n (s p).   %% comment
pf : plus (s (s (s o))) (s (s (s o))) (s (s (s (s (s (s o)))))) = plus/s _ _ _ (plus/s _ _ _ (plus/s _ _ _ (pz _))).
exp : type.
fn : (exp -> exp) -> exp.
apply : exp -> exp -> exp.
depth : exp -> peano -> type.
sa : depth E1 N1 -> depth E2 N2 -> depth (apply E1 E2) (s N1).
depth/lam : ({y : exp} depth y (s o) -> depth (F y) N) -> depth (fn F) (s N).
sz1 : depth (fn ([y] y)) (s (s o)) = depth/lam ([y] [k] k).
ex : depth (fn ([y] fn ([w] y))) (s (s c)) = depth/lam ([y] [k] depth/lam ([w] [g] k)).
sz1'2 : depth (fn ([v] apply (fn ([q] q)) v)) (s (s (s (s o)))) = depth/lam ([v] [k] sa (depth/lam ([q] [g] g)) k).
