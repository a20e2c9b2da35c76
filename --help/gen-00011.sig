nn : type.
z : nn.
suc : nn -> nn.
pl : nn -> nn -> nn -> type.
pl/z : {y : nn} pl z y y.
ps : {m : nn} {n : nn} {p : nn} pl m n p -> pl (suc m) n (suc p).
pf : pl (suc (suc z)) (suc z) (suc (suc (suc z))) = ps (suc z) (suc z) (suc (suc z)) (ps _ _ _ (pl/z _)).
d : pl z z z = pl/z _.   %% comment
tm : type.
lam : (tm -> tm) -> tm.
apply : tm -> tm -> tm.
sz : tm -> nn -> type.
sa : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (suc N1). sz/l : ({y} sz y (suc z) -> sz (F y) N) -> sz (lam F) (suc N).
term1 : tm = lam ([v] apply v v).
sz1 : sz term1 (suc (suc (suc z))) = sz/l ([v] [h] sa h h).
