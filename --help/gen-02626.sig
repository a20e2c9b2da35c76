nn : type.
nz : nn.
s : nn -> nn.
f : nn -> nn = [b] s (s b).
dbl : nn -> nn = [v] s (f v).
v : nn -> type.
nil : v nz.
vcons : nn -> v N -> v (s N).
v2 : v (s (s (s (s nz)))) = vcons (s nz) (vcons nz (vcons nz nil)).
app : {i : nn} {n : nn} {k : nn} v i -> v n -> v k -> type.
cat/n : app nz N N nil V V. ac : app M N P V W U -> app (s M) N (s P) (vcons X V) W (vcons X U).
apd : app _ _ _ (vcons (s (s nz)) (vcons (s (s nz)) nil)) nil (vcons (s (s nz)) (vcons (s (s nz)) (vcons (s nz) nil))) = ac (ac cat/n).

same : {m : nn} v m -> v m -> type.
er : {n : nn} {w} same n w w.
e : same _ nil nil = er _ _.

grow : {n : nn} v n -> v (s n) = [n] [w] vcons (s (s nz)) w.
pushed : v (s nz) = grow nz nil.

seq : cotype.
scons : nn -> seq -> seq.
odds : seq = scons (s nz) evens.
evens : seq = scons (s nz) ones.
ones : seq = scons (s nz) b.
b : seq = odds.
ones2 : seq = odds2.
odds2 : seq = evens2.   %% comment
evens2 : seq = scons (s nz) b2.
b2 : seq = scons (s nz) ones2.
