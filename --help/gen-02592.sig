num : type.
z : num.
ns : num -> num. vec : num -> type.
nil : vec z.
vcons : num -> vec N -> vec (ns N).
pair : vec (ns (ns (ns z))) = vcons z (vcons (ns z) (vcons z nil)). cat : {m : num} {n : num} {k : num} vec m -> vec n -> vec k -> type.
cat/n : cat _ _ _ nil V V.
cat/c : cat _ _ _ V W U -> cat _ _ _ (vcons X V) W (vcons X U).
apd : cat _ _ _ nil nil nil = cat/n.
same : {n : num} vec n -> vec n -> type.   %% comment
eqv/r : same _ V V.
ev : same _ (vcons (ns z) nil) (vcons (ns z) nil) = eqv/r.
pad : {m : num} vec m -> vec (ns m) = [m] [v] vcons z v. p1 : vec (ns (ns z)) = pad (ns z) (vcons (ns (ns z)) nil).
