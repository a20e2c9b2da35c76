%% random signature, 7 declarations
nn : type.
zero : nn.
ns : nn -> nn.
eq : nn -> nn -> type.
rf : eq N N.
pf : eq (ns (ns (ns zero))) (ns (ns (ns zero))) = rf.
pf2 : eq (ns (ns (ns zero))) (ns (ns (ns zero))) = rf.
