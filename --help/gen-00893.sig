%% random signature, 7 declarations
nn : type.
nz : nn.
ns : nn -> nn. id : nn -> nn -> type.
refl : {n : nn} id n n.   %% comment
q : id (ns (ns (ns nz))) (ns (ns (ns nz))) = refl (ns (ns (ns nz))).
e : id (ns nz) (ns nz) = refl _.

