%% random signature, 30 declarations
nn : type.
nz : nn.
s : nn -> nn.
two : nn = s nz.
add : nn -> nn -> nn -> type.
pz : add nz N2 N2.
add/s : add M N P -> add (s M) N (s P).
der : add (s two) two (s (s (s nz))) = add/s (add/s pz).
d : add (s nz) nz (s nz) = add/s pz.
pf : add two (s (s nz)) (s (s two)) = add/s pz.
double : nn -> nn -> type.
double/i : add N N M -> double N M.
db : double (s two) (s (s (s (s nz)))) = double/i (add/s (add/s pz)).
vect : nn -> type. vn : vect nz.
vcons : nn -> vect N -> vect (s N). xs : vect nz = vn.
v : vect (s nz) = vcons (s (s nz)) vn.   %% comment
eqv : {m : nn} vect m -> vect m -> type. eqv/refl : {n : nn} {w} eqv n w w.
ev : eqv _ (vcons (s two) (vcons (s two) vn)) (vcons (s two) (vcons (s two) vn)) = eqv/refl _ _.

pad : {m : nn} vect m -> vect (s m) = [m] [w] vcons nz w.
pushed : vect (s nz) = pad nz vn.
id : nn -> nn -> type.
refl : {m : nn} id m m.
eq1 : id (s nz) (s nz) = refl _.
q : id nz nz = refl _. is : nn -> type. pc : is (s (s nz)). pq : is (s two) = pc.
