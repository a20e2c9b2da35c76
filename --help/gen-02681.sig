%% random signature, 11 declarations
num : type.
zero : num.

suc : num -> num.
colist : cotype. scons : num -> colist -> colist.
ones : colist = scons zero ones.
b : colist = zeros.
zeros : colist = a.
a : colist = a2.
a2 : colist = scons (suc zero) b.
omega : num = suc omega.
