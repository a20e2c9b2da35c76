nn : type. nz : nn.
suc : nn -> nn. tree : type.
mk : nn -> tree.

h : nn = nz. k : nn = suc nz.
g : tree = mk (suc nz). vd : nn -> type.   %% comment
wd : vd N = wd.
