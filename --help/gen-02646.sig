num : type.
nz : num.
s : num -> num.
vec : num -> type.
vn : vec nz.
vcons : num -> vec N -> vec (s N). pair : vec (s (s (s nz))) = vcons (s nz) (vcons (s (s nz)) (vcons nz vn)).
eql : vec N -> vec N -> type.   %% comment
eqv/r : {n : num} {v} eql v v. eq1 : eql (vcons nz vn) (vcons nz vn) = eqv/r _ _.
mark : num -> type.
tagged : {x} mark x.
chk : {m} mark m -> type.
ok1 : chk _ (tagged (s (s (s nz)))).
