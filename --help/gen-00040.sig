nn : type.
nz : nn.
suc : nn -> nn.
colist : cotype.
scons : nn -> colist -> colist. evens : colist = scons nz evens.
omega : nn = suc omega.
same : nn -> nn -> type. refl : same N N.
e : same (suc (suc nz)) (suc (suc nz)) = refl.
