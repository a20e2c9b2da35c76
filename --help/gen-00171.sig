%% random signature, 8 declarations
nn : type.

o : nn.
s : nn -> nn.
id : nn -> nn -> type.
id/refl : id N N.
pf : id (s (s o)) (s (s o)) = id/refl. e : id o o = id/refl.
pf2 : id (s (s (s (s o)))) (s (s (s (s o)))) = id/refl.
