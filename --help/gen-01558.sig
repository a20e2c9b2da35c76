%% random signature, 7 declarations
nn : type.
zero : nn.
succ : nn -> nn.
k : nn -> nn -> nn = [a] [a] a.
g : nn -> nn = [x] succ (k zero x).
k2 : nn = g zero.
k3 : nn -> nn = [y] k2.
