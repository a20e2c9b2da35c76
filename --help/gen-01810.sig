nn : type.
nz : nn.
ns : nn -> nn.
same : nn -> nn -> type. same/refl : {m : nn} same m m.
q : same (ns (ns nz)) (ns (ns nz)) = same/refl _.
