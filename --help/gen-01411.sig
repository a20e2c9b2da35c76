nn : type.
nz : nn.
ns : nn -> nn.
vect : nn -> type. vn : vect nz.
vc : nn -> vect N -> vect (ns N). ys : vect (ns (ns nz)) = vc nz vn.
w : vect (ns (ns nz)) = vc (ns nz) vn.
