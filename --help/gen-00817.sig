%% random signature, 7 declarations
nn : type.
zero : nn.
s : nn -> nn.
def : nn = zero.
k : nn -> nn = [a] zero.
h : nn -> nn -> nn = [y] [y] y.
h2 : nn -> nn = [a] a.
