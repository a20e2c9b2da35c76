%% random signature, 25 declarations
nn : type.
zero : nn.
ns : nn -> nn.
m : nn = ns (ns (ns zero)).
two : nn = ns zero.
three : nn = ns zero.
inc : nn -> nn = [w] ns w.
inc2 : nn -> nn = [y] ns (ns (ns (inc y))).
vect : nn -> type.
nil : vect zero.
vcons : nn -> vect N -> vect (ns N).
v : vect (inc (ns zero)) = vcons (ns (ns zero)) (vcons two nil).
ys : vect (ns zero) = vcons (ns two) nil. cat : {i : nn} {n : nn} {p : nn} vect i -> vect n -> vect p -> type.
cat/nil : cat zero N N nil V V.
cat/c : cat M N P V W U -> cat (ns M) N (ns P) (vcons X V) W (vcons X U).
ap : cat _ _ _ (vcons zero (vcons (ns zero) nil)) (vcons (ns (ns zero)) nil) (vcons zero (vcons (ns zero) (vcons (ns (ns zero)) nil))) = cat/c (cat/c cat/nil).
eql : vect N -> vect N -> type.
er : {n : nn} {w} eql w w.
e : eql (vcons zero nil) (vcons zero nil) = er _ _.
grow : {n : nn} vect n -> vect (ns n) = [n] [w] vcons two w.
p1 : vect (inc zero) = grow zero nil.
id : nn -> nn -> type.
rf : {n : nn} id n n.

eq1 : id (ns (ns zero)) (ns (ns zero)) = rf _.
