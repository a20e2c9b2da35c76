%% random signature, 29 declarations
peano : type.
o : peano.
suc : peano -> peano.
m : peano = o. add : peano -> peano = [w] suc (suc (suc w)).
plus2 : peano -> peano = [a] suc (suc a). term : type.
lam : (term -> term) -> term.
apply : term -> term -> term.
sz : term -> peano -> type.   %% comment
sz/ap : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (suc N1).
sl : ({x} sz x (suc o) -> sz (F x) N) -> sz (lam F) (suc N).
sz1 : sz (lam ([y] apply (lam ([q] q)) y)) (suc (suc (suc (suc m)))) = sl ([y] [h] sz/ap (sl ([q] [g] g)) h).
same : peano -> peano -> type. rf : same N N.
eq1 : same o o = rf.
e : same (suc (suc (suc (suc o)))) (suc (suc (suc (suc m)))) = rf.
eq1'2 : same (suc (suc o)) (suc (suc m)) = rf. pred : peano -> type.
pp : pred m.
pd : pred o = pp.
bool : type.

mk : bool -> bool.

ff : bool -> bool -> bool.
bool2 : type.
node : bool2.
leaf : bool2.
g : peano = suc o.

def : bool2 = node.   %% comment
