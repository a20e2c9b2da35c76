peano : type.
o : peano.
s : peano -> peano.
one : peano = s o.
add : peano -> peano = [y] s (s y).
add2 : peano -> peano = [x] s (s x).
tag : peano -> type.
tagged : {n} tag n.
holds : {y} tag y -> type.
ok1 : holds _ (tagged (s o)).
