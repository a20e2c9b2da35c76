nn : type.
o : nn.
suc : nn -> nn.
k : nn -> nn -> nn = [y] [w] suc y. def : nn -> nn = [b] k (suc (k b b)) b.
k2 : nn = def o.
