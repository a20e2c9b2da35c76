peano : type.
o : peano.
s : peano -> peano.
three : peano = s o.
k : peano = s (s (s (s o))).
one : peano = s (s three).
lab : peano -> type.
tagged : {n} lab n. holds : {m} lab m -> type. hd : holds _ (tagged o). color : type.
tt : color -> peano -> color.
leaf : color.

ff : peano -> color -> color.
f : peano -> color -> peano = [a] [a] o.
f2 : color -> color = [w] tt (tt leaf (f o leaf)) o.
