nn : type.
z : nn.
suc : nn -> nn.
three : nn = suc (suc (suc (suc z))).
two : nn = suc z.
plus2 : nn -> nn = [x] suc (suc x).
id : nn -> nn -> type.

id/refl : id N N.
pf : id z z = id/refl.
