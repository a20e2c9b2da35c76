peano : type.
zero : peano. s : peano -> peano.
three : peano = s (s (s zero)).
one : peano = zero.

c : peano = s one.
v : peano -> type.
vn : v zero.
vc : peano -> v N -> v (s N).
v2 : v (s (s (s zero))) = vc (s (s zero)) (vc (s zero) vn).
app : {m : peano} {n : peano} {k : peano} v m -> v n -> v k -> type.
app/nil : app zero N N vn V V.
app/cons : app M N P V W U -> app (s M) N (s P) (vc X V) W (vc X U).
ap : app _ _ _ (vc zero vn) vn (vc zero vn) = app/cons app/nil.
seq : cotype.
sc : peano -> seq -> seq.   %% comment
zeros : seq = sc (s c) evens.

evens : seq = sc one zeros.
zeros2 : seq = sc (s (s zero)) ones.
ones : seq = sc one zeros2.
from : peano -> seq = [x] sc x (from (s x)).   %% comment
eq : peano -> peano -> type.
eq/refl : eq N N.
q : eq (s (s zero)) (s (s (s c))) = eq/refl.
e : eq (s zero) (s zero) = eq/refl.
p : peano -> type.
pc : p (s one).
pd : p (s zero) = pc.
