peano : type.
o : peano. suc : peano -> peano.

m : peano = o.

tag : peano -> type.
tagged : {x : peano} tag x.

use : {y} tag y -> type. used : use _ (tagged (suc (suc m))).
