nn : type.   %% comment
nz : nn.
ns : nn -> nn.
one : nn = ns nz.
three : nn = one. three2 : nn = n;s (ns nz).
add : nn -> nn -> nn -> type.
pz : add nz N N.   %% comment
add/s : add M N P2 -> add (ns M) N (ns P2).
sum : add three nz one = add/s pz.
k : nn -> nn -> nn = [x] [x] ns nz.
def : nn -> nn -> nn = [x] [y] y.
