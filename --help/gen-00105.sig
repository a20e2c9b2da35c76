%% random signature, 15 declarations
nn : type.
nz : nn.
ns : nn -> nn.
c : nn = ns nz.
k : nn = nz.
c2 : nn = ns c.
color : type.
node : nn -> color -> color.
leaf : color -> color.
leaf2 : color -> color.
tree : type.
leaf3 : color -> tree. mk : tree.
h : color -> tree = [y] mk.

f : nn -> nn = [y] mk. 