%% random signature, 17 declarations
num : type.   %% comment
zero : num.
ns : num -> num.
sum : num -> num -> num -> type.   %% comment
sum/z : sum zero N1 N1. ps : sum M N P -> sum (ns M) N (ns P). d : sum (ns zero) (ns (ns zero)) (ns (ns (ns zero))) = ps sum/z.

mark : num -> type. tagged : {n : num} mark n.
chk : {y} mark y -> type. ok1 : chk _ (tagged (ns (ns zero))). bool : type.
mk : bool -> num -> bool.
leaf : bool. tt : num -> bool.
g : bool = tt (ns (ns (ns zero))).
g2 : bool = g.

