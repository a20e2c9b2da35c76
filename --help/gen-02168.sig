nn : type.
nz : nn.
suc : nn -> nn.
m : nn = suc (suc (suc nz)).
one : nn = nz.

add : nn -> nn -> nn -> type.
add/z : add nz N N.
add_s : add M N P -> add (suc M) N (suc P).
pf : add (suc (suc nz)) (suc nz) m = add_s (add_s add/z).
pf2 : add nz (suc nz) (suc nz) = add/z.
dbl : nn -> nn -> type.
twice/i : add N1 N1 M -> dbl N1 M. d2 : dbl nz (suc nz) = twice/i add/z.
lab : nn -> type.
lbl : {x} lab x.
holds : {y} lab y -> type. used : holds _ (lbl nz).
tree : type.
leaf : tree -> tree -> tree.
node : tree -> tree.
bool : type.
mk : bool. g : bool = mk.
k : nn -> nn = [w] suc nz.

