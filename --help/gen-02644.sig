%% random signature, 19 declarations
peano : type.
zero : peano.
s : peano -> peano. tm : type.   %% comment
abs : (tm -> tm) -> tm.
ap : tm -> tm -> tm.
size : tm -> peano -> type.
sz/a : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (s N1).
size/lam : ({x : tm} size x (s zero) -> size (F x) N) -> size (abs F) (s N).
term1 : tm = abs ([v] ap v v).
d : size term1 (s (s (s zero))) = size/lam ([v] [k] sz/a k k).
ex_t : tm = abs ([v] abs ([w] v)).
ex : size ex_t (s (s (s zero))) = size/lam ([v] [k] size/lam ([w] [g] k)).
ex2 : size (abs ([v] ap (abs ([q] q)) v)) (s (s (s (s zero)))) = size/lam ([v] [k] sz/a (size/lam ([q] [g] g)) k).

tag : peano -> type.
lbl : {x} tag x.
use : {m} tag m -> type.
used : use _ (lbl zero). unsolved : tag _.
