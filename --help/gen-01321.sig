%% random signature, 11 declarations
peano : type.
o : peano.
suc : peano -> peano.
m : peano = suc o. exp : type.
fn : (exp -> exp) -> exp.
at : exp -> exp -> exp.
sz : exp -> peano -> type.
sz/ap : sz E1 N1 -> sz E2 N2 -> sz (at E1 E2) (suc N1).
sz/l : ({x : exp} sz x (suc o) -> sz (F x) N) -> sz (fn F) (suc N).
d : sz (fn ([v] v)) (suc (suc o)) = sz/l ([v] [h] h) 