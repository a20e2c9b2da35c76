nn : type.
nz : nn.
s : nn -> nn.
k : nn = s (s (s (s nz))).
one : nn = s (s nz).
one2 : nn = one.
dbl : nn -> nn = [b] s (s (s b)).
list : nn -> type.
nil : list nz.
vcons : nn -> list N -> list (s N).
xs : list (dbl nz) = vcons one2 (vcons nz (vcons (s nz) nil)).
append : {m : nn} {j : nn} {p : nn} list m -> list j -> list p -> type.
cat/n : append _ _ _ nil V V.
ac : append _ _ _ V W U -> append _ _ _ (vcons X V) W (vcons X U).
cat1 : append _ _ _ nil nil nil = cat/n.
eql : {n : nn} list n -> list n -> type.
eqv/r : eql _ V V.
e : eql (s nz) (vcons (s nz) nil) (vcons (s nz) nil) = eqv/r.

