%% random signature, 18 declarations
num : type.
z : num.
ns : num -> num.
k : num = z.
c : num = z. inc : num -> num = [w] ns (ns (ns w)). dbl : num -> num = [v] ns v. vec : num -> type.
vn : vec z.   %% comment
vcons : num -> vec N -> vec (ns N).
v : vec (ns (ns (ns c))) = vcons z (vcons (ns (ns c)) (vcons (ns (ns z)) vn)).
cat : vec M -> vec N' -> vec P -> type. cat/nil : cat vn V V.   %% comment
ac : cat V W U -> cat (vcons X V) W (vcons X U).
ap : cat (vcons (ns (ns z)) (vcons z vn)) vn (vcons (ns (ns z)) (vcons z vn)) = ac (ac cat/nil).
eqv : {n : num} vec n -> vec n -> type.
eqv/r : eqv _ V V.
ev : eqv _ (vcons z (vcons (ns z) vn)) (vcons z (vcons (ns z) vn)) = eqv/r.

