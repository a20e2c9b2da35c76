nn : type.
nz : nn. s : nn -> nn.

three : nn = s (s (s (s nz))).
c : nn = s (s (s nz)).
k : nn = s nz. tree : type.
node : tree -> tree.
h : nn -> nn = [y] nz.
def : tree -> nn -> nn = [x] [x] nz.
k2 : nn = h nz. 