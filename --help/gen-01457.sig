nn : type.   %% comment
o : nn.
ns : nn -> nn.
vect : nn -> type.
nil : vect o.
vc : nn -> vect N -> vect (ns N).
w : vect (ns o) = vc (ns (ns o)) nil.
ys : vect (ns o) = nil.
app : {i : nn} {n : nn} {p : nn} vect i -> vect n -> vect p -> type. app/nil : app _ _ _ nil V V.
cat/c : app _ _ _ V W U -> app _ _ _ (vc X V) W (vc X U).
ap : app _ _ _ nil nil nil = app/nil.
