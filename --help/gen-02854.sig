%% random signature, 17 declarations
nn : type.
z : nn.
s : nn -> nn.
vect : nn -> type. vn : vect z.

cons : nn -> vect N -> vect (s N).
xs : vect (s (s (s z))) = cons (s (s z)) (cons z (cons (s z) vn)).
eq : nn -> nn -> type. refl : {m : nn} eq m m.
e : eq (s (s z)) (s (s z)) = refl _. q : eq (s z) (s z) = refl _.
pf : eq z z = r(efl _.
mark : nn -> type.
tagged : {n} mark n.
use : {m} mark m -> type.
hd : use _ (tagged (s z)).
unsolved : mark _.
