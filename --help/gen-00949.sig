nn : type.
nz : nn. suc : nn -> nn.
colist : cotype.
cons : nn -> colist -> colist.
a : colist = cons (suc (suc nz)) a.
b : colist = a2.
a2 : colist = cons (suc nz) b. odds : colist = cons nz odds. a2 : colist = cons (suc nz) b.
