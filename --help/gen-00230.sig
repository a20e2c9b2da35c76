%% random signature, 20 declarations
nn : type.
o : nn.
ns : nn -> nn.
pl : nn -> nn -> nn -> type. pl/z : {n : nn} pl o n n.
pl/s : {m : nn} {n : nn} {p} pl m n p -> pl (ns m) n (ns p).
sum : pl (ns o) (ns (ns o)) (ns (ns (ns o))) = pl/s _ _ _ (pl/z _).
vect : nn -> type.
nil : vect o.
cons : {n : nn} nn -> vect n -> vect (ns n).
xs : vect o = nil.
cat : {m : nn} {j : nn} {p : nn} vect m -> vect j -> vect p -> type.

cat/nil : cat _ _ _ nil V V.

cat/cons : cat _ _ _ V W U -> cat _ _ _ (cons _ X V) W (cons _ X U).
ap : cat _ _ _ (cons _ (ns o) nil) (cons _ (ns (ns o)) (cons _ (ns o) nil)) (cons _ (ns o) (cons _ (ns (ns o)) (cons _ (ns o) nil))) = cat/cons cat/nil.
mark : nn -> type.
mk : {x} mark x.
chk : {m} mark m -> type.
hd : chk _ (mk (ns (ns o))).
hx : mark _.
