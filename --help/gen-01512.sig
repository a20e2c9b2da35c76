peano : type.
nz : peano.

ns : peano -> peano.
two : peano = ns (ns (ns (ns nz))).   %% comment
k : peano = ns nz.
two2 : peano = nz.
f : peano -> peano = [w] ns w.
vec : peano -> type.
nil : vec nz.
vcons : peano -> vec Nx -> vec (ns Nx).
ys : vec (ns (ns (ns nz))) = vcons k (vcons two2 (vcons (ns two2) nil)).
app : {i : peano} {n : peano} {p : peano} vec i -> vec n -> vec p -> type. app/nil : app _ _ _ nil V V.
cat/c : app _ _ _ V W U -> app _ _ _ (vcons X V) W (vcons X U).
ap : app two2 nz nz nil nil nil = app/nil.
same : vec N -> vec N -> type.
same/refl : {n : peano} {w} same w w.
ev : same (vcons (ns two2) (vcons two2 nil)) (vcons two2 (vcons (ns nz) nil)) = same/refl _ _.
tag : peano -> type.
tagged : {n : peano} tag n.
chk : {y} tag y -> type.
ok1 : chk _ (tagged nz).
hx : tag _.

