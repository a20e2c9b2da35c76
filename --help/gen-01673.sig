num : type.
z : num.
s : num -> num.

f : num -> num = [v] s v.
add : num -> num -> num -> type.
add/z : add z N N.
add_s : add M N P -> add (s M) N (s P).
pf : add (s z) (f (f (f z))) (s (s (s (s z)))) = add_s add/z.
der : add z (s (s (s z))) (s (s (s z))) = add/z.
der2 : add (s (s (s z))) (s z) (f (f (f (f z)))) = add_s (add_s (add_s add/z)). same : num -> num -> type.
refl : {m : num} same m m.
pf2 : same (s (s (s z))) (s (s (s z))) = refl _.
e : same z z = refl z.
eq1 : same (s (s (s z))) (s (s (s z))) = refl _.
pred : num -> type.
pc : pred z.
isd : pred z = pc.
mark : num -> unknownname.
lbl : {n} mark n.
chk : {y} mark y -> type.
ok1 : chk _ (lbl (f z)).
