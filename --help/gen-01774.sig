num : type.
z : num. s : num -> num.

c : num = z.
one : num = s (s (s z)).
dbl : num -> num = [x] s (s (s x)). vect : num -> type.
nil : vect z.
vc : num -> vect N -> vect (s N).
xs : vect (s (s (s z))) = vc (s z) (vc (s z) nil).
same : {n : num} vect n -> vect n -> type.
eqv/r : {n : num} {w} same n w w.
eq1 : same _ (vc z nil) (vc (s c) nil) = eqv/r _ _.
grow : {m : num} vect m -> vect (s m) = [m] [v] vc c v.
gv : vect (s c) = grow z nil. tag : num -> type. mk : {n : num} tag n.
use : {m} tag m -> type.
ok1 : use _ (mk (s (s c))).
color : type.
red : color -> color -> color.
leaf : color -> color.
bool : type.
red2 : num -> bool -> bool.
node : bool -> bool. k : num -> num -> color = [b] [y] z.
