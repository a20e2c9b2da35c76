%% random signature, 18 declarations
num : type.
o : num.
suc : num -> num.

two : num = suc (suc o).
c : num = suc (suc o). one : num = suc c.
f : num -> num = [y] suc y.
tm : type.
abs : (tm -> tm) -> tm.
apply : tm -> tm -> tm.
depth : tm -> num -> type.
depth/ap : depth E1 N1 -> depth E2 N2 -> depth (apply E1 E2) (suc N1).
sz/l : ({x} depth x (suc o) -> depth (F x) N) -> depth (abs F) (suc N).
sz1 : depth (abs ([y] y)) c = sz/l ([y] [h] h).
idt : tm = abs ([y] abs ([w] y)).
d : depth idt (suc two) = sz/l ([y] [h] sz/l ([w] [g] h)).
idt2 : tm = abs ([v] abs ([w] v)).
ex : depth idt2 (suc (suc (suc o))) = sz/l ([v] [h] sz/l ([w] [g] h)).   %% comment
