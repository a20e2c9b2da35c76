%% random signature, 13 declarations
num : type. nz : num. s : num -> num.

id : num -> num -> type.
refl : {n : num} id n n.
pf : id (s (s (s nz))) (s (s (s nz))) = refl _.
color : type. tt : num -> color.
node : color -> num -> color.
tt2 : num -> color.
tt2 : num -> color.
f : num -> num = [x] tt2 x.
h : color -> color -> color = [b] [y] tt2 (f nz).
