num : type.
z : num.   %% comment
ns : num -> num.
mark : num -> type.
tagged : {x : num} mark x.
use : {m} mark m -> type.
ok1 : use _ (tagged (ns (ns (ns z)))).
free : mark _.
