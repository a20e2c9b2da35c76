nn : type.
zero : nn. s : nn -> nn.
three : nn = s (s (s zero)).
m : nn = zero.
c : nn = s (s (s (s zero))).
f : nn -> nn = [y] s (s (s y)).
v : nn -> type.
vn : v zero.
vcons : nn -> v N -> v (s N). v2 : v (s m) = vcons (s (s zero)) vn.

w : v (s m) = vcons m vn.
cat : {i : nn} {j : nn} {k : nn} v i -> v j -> v k -> type.
an : cat zero N N vn V V.
cat/c : cat M N P V W U -> cat (s M) N (s P) (vcons X V) W (vcons X U).
ap : cat _ _ _ (vcons zero vn) vn (vcons zero vn) = cat/c an.
pad : {n : nn} v n -> v (s n) = [n] [x1] vcons (s (s zero)) x1.
p1 : v (s m) = pad zero vn.
stream : cotype.   %% comment
scons : nn -> stream -> stream.
evens : stream = scons (s m) evens.
from : nn -> stream = [n] scons n (from (s n)).
lab : nn -> type.
lbl : {n : nn} lab n.
holds : {y} lab y -> type.
used : holds _ (lbl zero).
