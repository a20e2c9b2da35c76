nn : type. z : nn.
s : nn -> nn.
two : nn = z. vec : nn -> type. vnil : vec z.
vcons : {n : nn} nn -> vec n -> vec (s n).   %% comment
xs : vec z = vnil.
v : vec (s (s (s z))) = vcons _ z (vcons _ (s z) (vcons _ (s z) vnil)).
app : {m : nn} {j : nn} {p : nn} vec m -> vec j -> vec p -> type.
app/nil : app z N N vnil V V.
ac : app M N P V W U -> app (s M) N (s P) (vcons _ X V) W (vcons _ X U).
ap : app _ _ _ (vcons _ (s (s z)) (vcons _ (s (s z)) vnil)) vnil (vcons _ (s (s z)) (vcons _ (s (s z)) vnil)) = ac (ac app/nil).
eqv : vec N -> vec N -> type.
eqv/refl : {n : nn} {w} eqv w w.
e : eqv vnil vnil = eqv/refl _ _.
grow : {m : nn} vec m -> vec (s m) = [m] [w] vcons _ (s (s two)) w.
gv : vec (s two) = grow z vnil.
seq : cotype.

cons : nn -> seq -> seq.
evens : seq = cons (s z) evens.

b : seq = cons z b.
odds : seq = cons (s (s two)) b2.
b2 : seq = odds.
over : nn z.
