nn : type.

zero : nn.
s : nn -> nn.

tm : type.
abs : (tm -> tm) -> tm.
ap : tm -> tm -> tm.
sz : tm -> nn -> type.
sz/ap : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (s N1).
sz/lam : ({x} sz x (s zero) -> sz (F x) N) -> sz (abs F) (s N).
d : sz (abs ([v] v)) (s (s zero)) = sz/lam ([v] [k] k).
eq : nn -> nn -> type.
rf : eq N N. eq1 : eq (s (s (s (s zero)))) (s (s (s (s zero)))) = rf.
pf : eq (s (s (s zero))) (s (s (s zero))) = rf.
many : nn zero.
