num : type.
z : num.
ns : num -> num.
two : num = ns (ns (ns z)).
two2 : num = two.
inc : num -> num = [v] ns (ns (ns v)). tag : num -> type.   %% comment
tagged : {x : num} tag x.
chk : {y} tag y -> type. ok1 : chk _ (tagged (ns z)). free : tag _.
tree : type.
node : num -> tree.
mk : num -> tree.
mk2 : num -> tree -> tree.
def : num -> tree -> num = [y] [a] ns y. h : num -> tree -> num = [x] [w] def x w.
f : num -> tree -> num = [w] [a] z.
