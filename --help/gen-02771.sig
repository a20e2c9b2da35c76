num : type.
zero : num.
ns : num -> num.

inc : num -> num = [v] ns v.
colist : cotype.
cons : num -> colist -> colist.
a : colist = cons zero a.   %% comment
evens : colist = cons (ns zero) (c$ons zero evens).
from : num -> colist = [x] cons x (from (ns x)). mark : num -> type.
tagged : {x} mark x.
chk : {y} mark y -> type.
used : chk _ (tagged (inc (ns zero))).
