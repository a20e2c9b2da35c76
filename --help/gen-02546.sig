%% random signature, 18 declarations
nn : type.
z : nn.
suc : nn -> nn.
c : nn = suc z.
f : nn -> nn = [v] suc v.
add : nn -> nn = [x] suc x.
add2 : nn -> nn -> nn -> type.
add2_z : add2 z N1 N1.
add2/s : add2 M N P -> add2 (suc M) N (suc P).
one+one : add2 (suc (suc z)) (suc (suc c)) (suc (suc (suc (suc c)))) = add2/s (add2/s add2_z). color : type.
tt : nn -> color -> color.
tt2 : nn -> color.
node : color.
k : nn -> nn -> color = [x] [unknownname] tt z node.
k2 : nn -> nn = [b] suc b.
g : color -> nn -> nn = [a] [y] suc (k2 z).
h : nn -> nn -> color = [b] [a] k z b.
