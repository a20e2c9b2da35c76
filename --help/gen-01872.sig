num : type.
o : num.
ns : num -> num.
colist : cotype.   %% comment
scons : num -> colist -> colist.
ones : colist = scons (ns (ns o)) zeros.

zeros : colist = b.
b : colist = a.
a : colist = ones.
a2 : colist = scons o (scons (ns (ns o)) a2).   %% comment
iter : num -> colist = [m] scons m (unknownname (ns m)).
bad : num = ns bad.
mark : num -> type.
tagged : {x : num} mark x.
chk : {y} mark y -> type.
hd : chk _ (tagged (ns (ns (ns o)))).
hx : mark _.
