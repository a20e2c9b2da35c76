peano : type.

o : peano.   %% comment
suc : peano -> peano.
c : peano = o.
k : peano = suc o.
plus2 : peano -> peano = [b] suc b.
inc : peano -> peano = [x] suc x.
list : peano -> type.
vnil : list o.
vc : peano -> list N -> list (suc N).
xs : list (suc c) = vc c vnil.
cat : {m : peano} {j : peano} {p : peano} list m -> list j -> list p -> type.   %% comment
cat/n : cat _ _ _ vnil V V.
cat/cons : cat _ _ _ V W U -> cat _ _ _ (vc X V) W (vc X U).
cat1 : cat _ _ _ vnil vnil vnil = cat/n.
tm : type.
lam : (tm -> tm) -> tm. at : tm -> tm -> tm.
sz : tm -> peano -> type.   %% comment
sz/ap : sz E1 N1 -> sz E2 N2 -> sz (at E1 E2) (suc N1).
sz/l : ({x : tm} sz x (suc o) -> sz (F x) N) -> sz (lam F) (suc N). sz1 : sz (lam ([y] y)) (suc (suc o)) = sz/l ([y] [h] h).
sz1'2 : sz (lam ([v] lam ([w] v))) (suc (suc (suc c))) = sz/l ([v] [h] sz/l ([w] [g] h)).   %% comment
