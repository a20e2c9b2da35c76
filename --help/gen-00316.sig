%% random signature, 15 declarations
nn : type.
o : nn.
succ : nn -> nn. two : nn = succ (succ (succ (succ o))).
f : nn -> nn = [y] succ (succ y). same : nn -> nn -> type.
refl : {m : nn} same m m.
q : same o (succ o) = refl o.

p : nn -> type.
isc : p (succ o).
pq : p (succ o) = isc.
h : nn -> nn -> nn = [w] [y] o.
h2 : nn -> nn = [x] o.
vd : nn -> type.
wd : vd N = wd.
