num : type.
o : num.
succ : num -> num.
one : num = o.

one2 : num = succ (succ o).
f : num -> num = [v] succ (succ v).
f2 : num -> num = [x] succ x.

lab : num -> type.
tagged : {n} lab n.
use : {y} lab y -> type.
hd : use _ (tagged o).
