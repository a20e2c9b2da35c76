num : type.
nz : num.
s : num -> num.
plus2 : num -> num = [y] s (s y).
plus : num -> num -> num -> type.
pz : {n : num} plus nz n n.
ps : {m : num} {n : num} {p : num} plus m n p -> plus (s m) n (s p).
d : plus (s nz) (s nz) (s (s nz)) = ps _ _ _ (pz _).
der : plus (s nz) nz (s nz) = ps _ _ _ (pz _).
d2 : plus (s (s nz)) (s (s nz)) (s (s (s (s nz)))) = ps _ _ _ (ps _ _ _ (pz _)).
colist : cotype.
scons : num -> colist -> colist.
zeros : colist = scons (s nz) zeros2.
zeros2 : colist = zeros.
b : colist = scons nz a.
a : colist = scons nz (scons nz b).
iter : num -> colist = [n] scons n (iter (s n)).
wrap : colist -> colist = [x] scons nz x.
hh : colist = wrap hh.
