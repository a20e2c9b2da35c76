nn : type.
nz : nn.

s : nn -> nn.
m : nn = s (s (s nz)). k : nn = nz.
f : nn -> nn = [x] s (s x).
plus2 : nn -> nn = [a] s (s (s (f a))).
id : nn -> nn -> type.
id/refl : id N N.

e : id (f (s (s nz))) (s (s (s (s nz)))) = id/refl.
e2 : id (s (s k)) m = id/refl.
