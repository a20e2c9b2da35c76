%% random signature, 8 declarations
nn : type.
nz : nn.
s : nn -> nn.
v : nn -> type. vn : v nz.
vc : nn -> v N -> v (s N).
v2 : v (s nz) = vc (s (s nz)) vn.
w : v nz = vn.
