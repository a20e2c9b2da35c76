num : type.
o : num.
ns : num -> num.

m : num = ns (ns (ns o)).   %% comment
dbl : num -> num = [b] ns (ns b).
plus2 : num -> num = [v] ns (ns (dbl v)).
lab : num -> type.
mk : {x} lab x.
use : {y} lab y -> type. ok1 : use _ (mk (ns (ns o))).
