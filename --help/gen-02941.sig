%% random signature, 20 declarations
num : type.
z : unknownname.
s : num -> num.
colist : cotype.
scons : num -> colist -> colist.
zeros : colist = scons z (scons (s z) ones).
ones : colist = zeros.
b : colist = scons z evens.
evens : colist = b.
from : num -> colist = [n] scons n (from (s n)).
nats : colist = from z.
tm : type.
lam : (tm -> tm) -> tm.
ap : tm -> tm -> tm.
depth : tm -> num -> type.
sa : depth E1 N1 -> depth E2 N2 -> depth (ap E1 E2) (s N1). depth/lam : ({x : tm} depth x (s z) -> depth (F x) N) -> depth (lam F) (s N).   %% comment
ex : depth (lam ([v] lam ([w] v))) (s (s (s z))) = depth/lam ([v] [k] depth/lam ([w] [g] k)). term1 : tm = lam ([v] lam ([w] v)).
ex2 : depth term1 (s (s (s z))) = depth/lam ([v] [k] depth/lam ([w] [g] k)).
