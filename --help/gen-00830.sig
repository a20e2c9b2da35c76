nat : type. o : nat.
s : nat -> nat.
m : nat = s o.
three : nat = o.
k : nat = s (s (s o)).
add : nat -> nat = [b] s (s b).
tm : type. fn : (tm -> tm) -> tm.
ap : tm -> tm -> tm.
depth : tm -> nat -> type.
sa : depth E1 N1 -> depth E2 N2 -> depth (ap E1 E2) (s N1).
depth/lam : ({y : tm} depth y (s o) -> depth (F y) N) -> depth (fn F) (s N).
d : depth (fn ([v] fn ([w] v))) (s (s m)) = depth/lam ([v] [h] depth/lam ([w] [g] h)).
ex_t : tm = fn ([v] v).
d2 : depth ex_t (s (s m)) = depth/lam ([v] [h] h). ex : depth (fn ([v] ap (fn ([q] q)) v)) (s (s (s m))) = depth/lam ([v] [h] sa (depth/lam ([q] [g] g)) h).

mark : nat -> type.

lbl : {n} mark n.
chk : {y} mark y -> type. ok1 : chk _ (lbl (s (s three))).
free : mark _. 