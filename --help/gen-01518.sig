%% random signature, 15 declarations
num : type.
z : num.

s : num -> num.
c : num = s (s (s z)).
three : num = s (s z). tm : type.
lam : (tm -> tm) -> tm.
at : tm -> tm -> tm.
depth : tm -> num -> type.
depth/ap : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (s N1).
sz/l : ({x : tm} depth x (s z) -> depth (F x) N) -> depth (lam F) (s N).

sz1 : depth (lam ([v] lam ([w] v))) (s (s (s z))) = sz/l ([v] [h] sz/l ([w] [g] h)).

ex : depth (lam ([v] v)) three = sz/l ([v] [h] h).
idt : tm = lam ([y] lam ([w] y)).
ex2 : depth idt (s three) = sz/l ([y] [h] sz/l ([w] [g] h)).
