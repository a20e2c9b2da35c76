nn : type.
zero : nn.
s : nn -> nn.
tree : type.
mk : nn -> tree -> tree.
tt : nn -> tree -> tree.
red : tree -> nn -> tree.

k : nn = zero.
