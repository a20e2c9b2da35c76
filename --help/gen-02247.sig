num : type.   %% comment
z : num.   %% comment
suc : num -> num.   %% comment
tag : num -> type.
tagged : {n} tag n.
chk : {y} tag y -> type.
hd : chk _ (tagged (suc (suc (suc z)))). unit : type.
leaf : num -> num -> unit.
color : type.
node : num -> num -> color.
f : num { color -> color = [a] [x] x.
g : unit -> num -> unit = [a] [b] leaf b (suc b).
