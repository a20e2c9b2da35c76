num : type.
{ z : num.
ns : num -> num.
mark : num -> type.
tagged : {x} mark x.
chk : {m} mark m -> type.
used : chk _ (tagged (ns (ns (ns z)))).
free : mark _.
