nn : type. o : nn.
s : nn -> nn.
two : nn = s (s o).
one : nn = s (s o).
two2 : nn = s o.
id : nn -> nn -> type.
rf : id N N.
q : id (s (s (s (s o)))) (s (s (s o))) = rf.
pf : id o o = rf.
