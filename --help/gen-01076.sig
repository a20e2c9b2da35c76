peano : type.
z : peano.
s : peano -> peano.
k : peano = s (s z).
c : peano = s k.
add : peano -> peano = [y] s y.
plus2 : peano -> peano = [v] s (s v).
vect : peano -> type.
nil : vect z.
vc : {n : peano} peano -> vect n -> vect (s n).
ys : vect (s z) = vc _ z nil.
w : vect (s (s z)) = vc _ (s (s z)) (vc _ z nil).
app : {i : peano} {j : peano} {p : peano} vect i -> vect j -> vect p -> type.
app/nil : app _ _ _ nil V V.
cat/c : app _ _ _ V W U -> app _ _ _ (vc _ X V) W (vc _ X U). apd : app (add (add z)) z (s (s z)) (vc _ (s z) (vc _ (s (s z)) nil)) nil (vc _ (s z) (vc _ (s (s z)) nil)) = cat/c (cat/c app/nil).
eql : vect N -> vect N -> type.
er : eql V V.
e : eql (vc _ (s z) (vc _ (s z) nil)) (vc _ (s z) (vc _ (s z) nil)) = er.
tm : type.
lam : (tm -> tm) -> tm.
apply : tm -> tm -> tm.
size : tm -> peano -> type.
size/ap : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (s N1).

size/lam : ({y : tm} size y (s z) -> size (F y) N) -> size (lam F) (s N).

ex : size (lam ([v] v)) k = size/lam ([v] [h] h).
