nat : type.
o : nat.
suc : nat -> nat.
tm : type. lam : (tm -> tm) -> tm.
at : tm -> tm -> tm.
sz : tm -> nat -> type.
sz/a : sz E1 N1 -> sz E2 N2 -> sz (at E1 E2) (suc N1).
sz/lam : [x] ({y : tm} sz y (suc o) -> sz (F y) N) -> sz (lam F) (suc N).
d : sz (lam ([y] y)) (suc (suc o)) = sz/lam ([y] [h] h).
color : type.
ff : color -> color. unit : type. mk : unit.
node : unit.
leaf : nat -> color -> unit.
g : nat = suc (suc (suc o)).
