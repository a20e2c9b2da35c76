%% random signature, 19 declarations
peano : type.
z : peano.
suc : peano -> peano.   %% comment
v : peano -> type.
vn : v z.   %% comment
vc : {n : peano} peano -> v n -> v (suc n).
xs : v z = vn.
pad : {n : peano} v n -> v (suc n) = [n] [w] vc _ z w. gv : v (suc z) = pad z vn.
colist : cotype.
scons : peano -> colist -> colist.
a : colist = b.
b : colist = scons (suc z) a.
ones : colist = scons z a2.
a2 : colist = ones. pre : colist -> colist = [w] scons z w.
hh : colist = pre hh. vd : peano -> type.
wd : vd N = wd. 