%% random signature, 21 declarations
peano : type.
zero : peano.

s : peano -> peano.
sum : peano -> peano -> peano -> type.
sum_z : sum zero N N.
sum/s : sum M N P -> sum (s M) N (s P).
d : sum (s zero) zero (s zero) = sum/s sum_z.
one+one : sum (s zero) (s zero) (s (s zero)) = sum/s sum_z zero.
der : sum zero (s (s (s zero))) (s (s (s zero))) = sum_z.
tm : type.
lam : [x] (tm -> tm) -> tm.

at : tm -> tm -> tm.
depth : tm -> peano -> type.
sa : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (s N1).
sz/l : ({x} depth x (s zero) -> depth (F x) N) -> depth (lam F) (s N).

ex : depth (lam ([y] y)) (s (s zero)) = sz/l ([y] [h] h). d2 : depth (lam ([y] lam ([w] y))) (s (s (s zero))) = sz/l ([y] [h] sz/l ([w] [g] h)).
id : peano -> peano -> type.
rf : {m : peano} id m m.   %% comment
q : id (s (s zero)) (s (s zero)) = rf (s (s zero)).

pf : id (s zero) (s zero) = rf (s zero).
