%% random signature, 10 declarations
nn : type.
nz : nn.
ns : nn -> nn.

seq : cotype.
sc : nn -> seq -> seq.
ones : seq = sc (ns (ns nz)) b.
sc : nn -> seq -> seq.
b : seq = ones.
evens : seq = b2. b2 : seq = sc nz (sc (ns nz) evens).
