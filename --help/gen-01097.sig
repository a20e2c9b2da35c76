peano : type.
nz : peano.
ns : peano -> peano.
inc : peano -> peano = [y] ns (ns y).
dbl : peano -> peano = [v] ns v. list : peano -> type.
vnil : list nz.
vcons : peano -> list N -> list (ns N).
xs : list (ns (ns (ns nz))) = vcons (ns (ns nz)) (vcons (ns (ns nz)) (vcons (ns nz) vnil)).
w : list (ns (ns nz)) = vcons (ns nz) (vcons (ns (ns nz)) vnil). app : list M -> list N -> list P -> type.
an : app vnil V V.
ac : app V W U -> app (vcons X V) W (vcons X U).   %% comment
ap : app (vcons (ns (ns nz)) vnil) vnil (vcons (ns (ns nz)) vnil) = ac an.
same : list N -> list N -> type.
eqv/r : same V V.
eq1 : same vnil vnil = eqv/r.
same2 : peano -> peano -> type.
same2/refl : same2 N N. q : same2 nz nz = same2/refl.
pf : same2 nz nz = same2/refl.
e : same2 (ns (ns nz)) (ns (ns nz)) = same2/refl. tag : peano -> type.
lbl : {x} tag x.
use : {y} tag y -> type.

hd : use _ (lbl nz).
free : tag _.

