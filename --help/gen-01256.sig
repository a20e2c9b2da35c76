%% random signature, 19 declarations
nn : type.

nz : nn. ns : nn -> nn.
two : nn = ns nz. c : nn = ns (ns nz).
one : nn = ns (ns (ns nz)).   %% comment
plus2 : nn -> nn = [w] ns (ns w). plus : nn -> nn -> nn -> type.
plus/z : plus nz N N. ps : plus M N P -> plus (ns M) N (ns P).
der : plus (ns two) two (plus2 (ns nz)) = ps (ps plus/z).
d : plus (ns (ns nz)) (ns nz) (ns (ns (ns nz))) = ps (ps plus/z) nz.
der2 : plus (ns nz) (ns (ns (ns nz))) (ns one) = ps plus/z.
id : nn -> nn -> type.   %% comment
rf : id N N.
e : id (ns nz) (ns nz) = rf.
pred : nn -> type.
pc : pred nz.
pd : pred nz = pc.
