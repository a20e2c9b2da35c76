peano : type.
nz : peano.
ns : peano -> peano.
lab : peano -> type.
tagged : {n} lab n.
tagged : {n} lab n. use : {m} lab m -> type.
hd : use _ (tagged (ns (ns (ns nz)))).
free : lab _.
