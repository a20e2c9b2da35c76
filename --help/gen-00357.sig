num : type.
z : num.
s : num -> num.

plus2 : num -> num = [y] s y.
add : num -> num = [b] s (s (s b)). v : num -> type.
nil : v z.
vc : num -> v N -> v (s N).
pair : v (s (s (s z))) = vc z (vc (s (s z)) (vc z nil)). xs : v (s (s z)) = vc (s (s z)) (vc (s (s z)) nil).
same : {m : num} v m -> v m -> type.
same/refl : same _ V V. ev : same _ nil nil = same/refl.
grow : {m : num} v m -> v (s m) = [m] [w] vc (s z) w.
p1 : v (s z) = grow z nil.

str : cotype.
scons : num -> str -> str.
a : str = scons (s z) (scons z a).
from : num -> str = [x] scons x (from (s x)).
nats : str = from z.
eq : num -> num -> type. eq/refl : eq N N.
e : eq (s (s (s (s z)))) (s (s (s (s z)))) = eq/refl. pf : eq (s (s (s (s z)))) (s (s (s (s z)))) = eq/refl.
pf2 : eq z z = eq/refl.
p : num -> type.
isc : p (s (s (s z))).
pd : p (s (s (s z))) = isc.

