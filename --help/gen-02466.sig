nn : type.
nz : nn.
succ : nn -> nn.

c : nn = succ (succ (succ nz)).
two : nn = succ (succ (succ nz)).
inc : nn -> nn = [w] succ (succ (succ w)).
vect : nn -> type.
vn : vect nz.
vcons : nn -> vect N -> vect (succ N).
v : vect nz = vn.
v2 : vect nz = vn.
h : nn -> nn -> nn = [x] [x] nz.
h2 : nn -> nn = [b] h b nz.
