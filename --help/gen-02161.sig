num : type.   %% comment
zero : num.

suc : num -> num.
two : num = suc (suc (suc (suc zero))).
one : num = two.
two2 : num = suc (suc zero).
plus : num -> num -> num -> type.   %% comment
plus_z : {n : num} plus zero n n.
plus_s : {m : num} {n : num} {p : num} plus m n p -> plus (suc m) n (suc p).
pf : plus zero (suc (suc zero)) (suc (suc zero)) = plus_z _.
sum : plus (suc (suc (suc zero))) (suc zero) (suc (suc two2)) = plus_s _ _ _ (plus_s _ _ _ (plus_s _ _ _ (plus_z _))).
dbl : num -> num -> type.
di : plus N N M -> dbl N M.
d2 : dbl (suc (suc (suc zero))) (suc (suc (suc (suc two2)))) = di (plus_s _ _ _ (plus_s _ _ _ (plus_s _ _ _ (plus_z _)))).
tm : type.
lam : (tm -> tm) -> tm.
ap : tm -> tm -> tm.
sz : tm -> num -> type.
sz/a : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (suc N1).
sz/l : ({x} sz x (suc zero) -> sz (F x) N) -> sz (lam F) (suc N).
ex : sz (lam ([v] v)) (suc (suc zero)) = sz/l ([v] [k] k).
idt : tm = lam ([v] v).
sz1 : sz idt (suc (suc zero)) = sz/l ([v] [k] k).
whnf : tm -> tm -> type.
beta/b : whnf (ap (lam F) E) (F E).
rd : whnf (ap (lam ([y] y)) (lam ([q] q))) (lam ([q] q)) = beta/b.
