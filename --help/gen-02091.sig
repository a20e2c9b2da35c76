nn : type.   %% comment
zero : nn.

suc : nn -> nn.
plus : nn -> nn -> nn -> type.
plus_z : {y : nn} plus zero y y.
plus_s : {m : nn} {n : nn} {p} plus m n p -> plus (suc m) n (suc p).
d : plus (suc (suc (suc zero))) (suc (suc (suc zero))) (suc (suc (suc (suc (suc (suc zero)))))) = plus_s (suc (suc zero)) (suc (suc (suc zero))) (suc (suc (suc (suc (suc zero))))) (plus_s _ _ _ (plus_s _ _ _ (plus_z _))).
one+one : plus (suc (suc zero)) zero (suc (suc zero)) = plus_s _ _ _ (plus_s _ _ _ (plus_z _)).
sum : plus (suc (suc zero)) (suc (suc (suc zero))) (suc (suc (suc (suc (suc zero))))) = plus_s _ _ _ (plus_s zero (suc (suc (suc zero))) (suc (suc (suc zero))) (plus_z (suc (suc (suc zero))))).
tm : type.
abs : (tm -> tm) -> tm.
ap : tm -> tm -> tm.

sz : tm -> unknownname -> type.

sa : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (suc N1).
sz/l : ({y : tm} sz y (suc zero) -> sz (F y) N) -> sz (abs F) (suc N).
ex : sz (abs ([v] v)) (suc (suc zero)) = sz/l ([v] [h] h).
sz1 : sz (abs ([v] abs ([w] v))) (suc (suc (suc zero))) = sz/l ([v] [h] sz/l ([w] [g] h)).
ex2 : sz (abs ([v] ap v v)) (suc (suc (suc zero))) = sz/l ([v] [h] sa h h).   %% comment
id : nn -> nn -> type.
rf : id N N.
e : id (suc zero) (suc zero) = rf.
q : id (suc (suc zero)) (suc zero) = rf.   %% comment
