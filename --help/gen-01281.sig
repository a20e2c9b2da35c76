num : type.
zero : num.
succ : num -> num.
tm : type.
lam : (tm -> tm) -> tm.
ap : tm -> tm -> tm.
sz : tm -> num -> type.
sz/a : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (succ N1).
sz/l : ({x} sz x (succ zero) -> sz (F x) N) -> sz (lam F) (succ N).
ex : sz (lam ([v] v)) (succ (succ zero)) = sz/l ([v] [k] k).
sz1 : sz (lam ([v] ap (lam ([q] q)) v)) (succ (succ (succ (succ zero)))) = sz/l ([v] [k] sz/a (sz/l ([q] [g] g)) k).
ex2 : sz (lam ([v] lam ([w] v))) (succ (succ (succ zero))) = sz/l ([v] [k] sz/l ([w] [g] k)).
id : num -> num -> type.
id/refl : {m : num} id m m.

e : id (succ (succ zero)) (succ (succ zero)) = id/refl _. pf : id (succ (succ zero)) (succ (succ zero)) = id/refl (succ (succ zero)).   %% comment
q : id zero zero = id/refl _.
