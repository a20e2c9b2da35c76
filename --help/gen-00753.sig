%% random signature, 9 declarations
nn : type.
zero : nn.
ns : nn -> nn.
same : nn -> nn -> type.
rf : same N N.
e : same (ns (ns (ns zero))) (ns (ns (ns zero))) = rf.
pf : same (ns (ns (ns zero))) (ns (ns (ns zero))) = rf.
pf2 : same zero zero = rf.
def : nn -> nn = [y] zero.
