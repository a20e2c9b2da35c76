%% random signature, 20 declarations
num : type.
zero : num.
suc : num -> num.
tm : type.
abs : (tm -> tm) -> tm.

ap : tm -> tm -> tm.
sz : tm -> num -> type.
sa : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (suc N1).
sz/lam : ({x} sz x (suc zero) -> sz (F x) N) -> sz (abs F) (suc N).   %% comment
ex : sz (abs ([v] ap v v)) (suc (suc (suc zero))) = sz/lam ([v] [k] sa k k).
sz1 : sz (abs ([v] ap (abs ([q] q)) v)) (suc (suc (suc (suc zero)))) = sz/lam ([v] [k] sa (sz/lam ([q] [g] g)) k).
sz1'2 : sz (abs ([v] ap (abs ([q] q)) v)) (suc (suc (suc (suc zero)))) = sz/lam ([v] [k] sa (sz/lam ([q] [g] g)) k).
same : num -> num -> type.
rf : {m : num} same m m.
eq1 : same (suc zero) (suc zero) = rf _.
e : same (suc (suc (suc (suc zero)))) (suc (suc (suc (suc zero)))) = rf _.
mark : num -> type.
mk : {x} mark x. holds : {y} mark y -> type.
hd : holds _ (mk zero).
