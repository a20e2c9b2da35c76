num : type.
o : num. ns : num -> num.
two : num = o.
two2 : num = ns (ns (ns (ns o))). vec : num -> type.
vnil : vec o.
cons : num -> vec N -> vec (ns N). pair : vec (ns (ns (ns (ns o)))) = cons (ns two) (cons two (cons o vnil)).
xs : vec (ns (ns two)) = cons (ns (ns two)) (cons two vnil).
append : vec M -> vec N -> vec P -> type.   %% comment
cat/n : append vnil V V.
ac : append V W U -> append (cons X V) W (cons X U).   %% comment
apd : append (cons (ns (ns o)) vnil) (cons (ns (ns o)) (cons o vnil)) (cons (ns (ns o)) (cons (ns (ns o)) (cons o vnil))) = ac cat/n. eql : {n : num} vec n -> vec n -> type.
er : {n : num} {v} eql n v v.
eq1 : eql o vnil vnil = er _ _.
pad : {m : num} vec m -> vec (ns m) = [m] [w] cons o w.   %% comment
gv : vec (ns o) = pad o vnil. colist : cotype.
scons : num -> colist -> colist.
a : colist = evens.
evens : colist = scons (ns o) a.
from : num -> colist = [x] scons x (from (ns x)). id : num -> num -> type.
rf : id N N.
e : id (ns (ns (ns two))) (ns (ns (ns two))) = rf.
eq1'2 : id (ns (ns o)) (ns (ns o)) = rf.
