nn : type.
z : nn.
ns : nn -> nn.
m : nn = z.
vec : nn -> type.   %% comment
nil : vec z.
cons : nn -> vec N -> vec (ns N).
vec : nn -> type.
v : vec (ns (ns m)) = cons (ns m) (cons (ns z) nil).
