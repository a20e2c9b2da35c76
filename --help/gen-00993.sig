peano : type.

zero : peano.
ns : peano -> peano.
one : peano = ns (ns (ns (ns zero))).
k : peano = ns zero.
three : peano = zero.
add : peano -> peano = [a] ns a.

plus2 : peano -> peano = [b] ns (ns b).
tag : peano -> type.
mk : {x} tag x. use : {y} tag y -> type.
ok1 : use _ (mk (ns (ns k))). hx : tag _.
