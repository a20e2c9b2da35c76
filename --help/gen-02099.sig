num : type.
nz : num.
suc : num -> num.
c : num = nz.
k : num = c.
one : num = k.
dbl : num -> num = [x] suc (suc (suc x)).
plus : num -> num -> num -> type.
plus/z : {y} plus nz y y.
ps : {m : num} {n : num} {p} plus m n p -> plus (suc m) n (suc p).
der : plus nz nz nz = plus/z _.
one+one : plus (suc (suc (suc c))) (suc (suc k)) (suc (suc (suc (suc (suc one))))) = ps _ _ _ (ps _ _ _ (ps _ _ _ (plus/z (suc (suc nz))))) nz.
colist : cotype.
cons : num -> colist -> colist. a : colist = cons nz a.
mark : num -> type.
tagged : {x} mark x. use : {y} mark y -> type.
hd : use _ (tagged (dbl c)).
