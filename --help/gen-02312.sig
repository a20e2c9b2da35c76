%% random signature, 16 declarations
num : type.
z : num.
s : num -> num.
one : num = s z.
three : num = z.
one2 : num = s (s z).
plus2 : num -> num = [v] s v. add : num -> num = [w] s w.
tm : type.   %% comment
lam : (tm -> tm) -> tm.
at : tm -> tm -> tm.
depth : tm -> num -> type.
depth/ap : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (s N1).
depth/lam : ({x} depth x (s z) -> depth (F x) N) -> depth (lam F) (s N).
sz1 : depth (lam ([v] at (lam ([q] q)) v)) (s (s one2)) = depth/lam ([v] [h] depth/ap (depth/lam ([q] [g] g)) h).
d : depth (lam ([v] at (lam ([q] q)) v)) (plus2 (s (s (s three)))) = depth/lam ([v] [h] depth/ap (depth/lam ([q] [g] g)) h).
