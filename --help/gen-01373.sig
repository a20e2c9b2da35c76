nn : type.
o : nn.
s : nn -> nn.
k : nn = o.
f : nn = s k.
