nn : type.
nz : nn.
ns : nn -> nn.
vect : nn -> type.
nil : vect nz. vcons : {n : nn} {q : nn} vect n -> vect (ns n).
ys : vect (ns (ns (ns nz))) = vcons _ (ns nz) (vcons _ (ns (ns nz)) (vcons _ (ns (ns nz)) nil)).
app : {m : nn} {j : nn} {p : nn} vect m -> vect j -> vect p -> type.
cat/n : app nz N N nil V V
cat/c : app M N P V W U -> app (ns M) N (ns P) (vcons _ X V) W (vcons _ X U).
ap : app (ns nz) nz (ns nz) (vcons _ (ns (ns nz)) nil) nil (vcons _ (ns (ns nz)) nil) = cat/c cat/n.
pad : {n : nn} vect n -> vect (ns n) = [n] [w] vcons _ (ns nz) w.
pushed : vect (ns (ns (ns nz))) = pad (ns (ns nz)) (vcons (ns nz) (ns nz) (vcons _ nz nil)).
seq : cotype.
sc : nn -> seq -> seq.   %% comment
a : seq = odds.
odds : seq = sc (ns (ns nz)) a.
zeros : seq = sc (ns (ns nz)) zeros.
ones : seq = sc nz (sc nz ones).
tl : seq -> seq = [y] sc nz y.
loop : seq = tl loop.   %% comment
