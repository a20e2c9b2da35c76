peano : type.
zero : peano.
s : peano -> peano.
tag : peano -> type.
tagged : {x : peano} tag x.
use : {y} tag y -> type.
used : use _ (tagged (s zero)). 