nn : type.
nz : nn.

suc : nn -> nn.
three : nn = nz.
three2 : nn = suc (suc (suc (suc nz))).
id : nn -> nn -> type.
id/refl : id N N.
pf : id (suc (suc three)) (suc (suc nz)) = id/refl.
e : id (suc (suc (suc nz))) (suc (suc (suc three))) = id/refl.
