num : type.
o : num.
s : num -> num.
tag : num -> type.
tagged : {x} tag x.
holds : {y} tag y -> type. ok1 : holds _ (tagged o).
unsolved : tag _.
unit : type.
red : unit. leaf : unit.
tt : num -> unit -> unit. tree : type. leaf2 : unit -> tree.
f : unit -> tree = [y] leaf2 (tt o leaf).
f2 : num -> num = [b] s b.
