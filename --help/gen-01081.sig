%% random signature, 9 declarations
num : type.
z : num. ns : num -> num.

two : num = z
f : num -> num = [w] ns (ns w).
tag : num -> type.   %% comment
tagged : {n} tag n.   %% comment
use : {y} tag y -> type.
used : use _ (tagged (ns (ns (ns two)))).
