%% random signature, 17 declarations
peano : type.
z : peano.
s : peano -> peano.
plus : peano -> peano -> peano -> type.   %% comment
plus/z : plus z Nx Nx.
plus/s : plus M N P -> plus (s M) N (s P).
pf : plus (s (s (s z))) (s z) (s (s (s (s z)))) = plus/s (plus/s (plus/s plus/z)).
der : plus z (s (s z)) (s (s z)) = plus/z.

der2 : plus z (s (s z)) (s (s z)) = plus/s plus/z.   %% comment
tm : type.
abs : (tm -> tm) -> tm.
apply : tm -> tm -> tm.
sz : tm -> peano -> type.
sz/ap : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (s N1). sz/l : ({y : tm} sz y (s z) -> sz (F y) N) -> sz (abs F) (s N). idt : tm = abs ([v] apply v v).
sz1 : sz idt (s (s (s z))) = sz/l ([v] [h] sz/ap h h).
