nn : type.
nz : nn.
s : nn -> nn.
m : nn = s (s (s (s nz))).
plus2 : nn -> nn = [v] s (s v).
bool : type.
red : nn -> bool.
tt : nn -> bool -> bool.
node : bool.
tree : type. leaf : tree.
tt2 : tree -> bool -> tree. h : bool -> bool = [y] node.   %% comment
f : bool = h node.
h2 : tree -> tree -> nn = [b] [w] s nz. def : bool = tt (s nz) (red (s (s nz))).
