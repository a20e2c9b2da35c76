%% random signature, 6 declarations
nn : type.
z : nn.
suc : nn -> nn.
plus2 : nn -> nn = [y] suc y.
f : nn -> nn = [w] suc (suc (plus2 w)). def : nn -> nn -> nn = [y] [w] w.
