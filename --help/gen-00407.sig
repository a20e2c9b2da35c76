nn : type.
zero : nn.
ns : nn -> nn.
plus : nn -> nn -> nn -> type.
plus_z : plus zero N N.
ps : plus M N P -> plus (ns M) N (ns P).

d : plus (ns zero) (ns zero) (ns (ns zero)) = ps plus_z zero.
dbl : nn -> nn -> type.
twice/i : plus Nx Nx M' -> dbl Nx M'.
db : dbl zero zero = twice/i plus_z.
