num : type.
nz : num.
ns : num -> num.
vec : num -> type.
vn : vec nz.
vcons : num -> vec N -> vec (ns N). pair : vec (ns (ns nz)) = vcons (ns nz) (vcons (ns (ns nz)) vn).
w : vec (ns (ns (ns nz))) = vcons nz (vcons nz (vcons (ns nz) vn)).

cat : vec M -> vec N -> vec P -> type. cat/nil : cat vn V V.

cat/cons : cat V W U -> cat (vcons X V) W (vcons X U).
cat1 : cat (vcons (ns (ns nz)) vn) vn (vcons (ns (ns nz)) vn) = cat/cons cat/nil.
