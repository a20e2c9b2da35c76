num : type.
nz : num.
succ : num -> num.
m : num = succ (succ (succ nz)).
two : num = succ (succ nz).
c : num = succ nz.
vec : num -> type.
vn : vec nz.
vcons : num -> vec N -> vec (succ N).
v : vec (succ c) = vcons (succ nz) (vcons nz vn). xs : vec (succ nz) = vcons c vn.
app : {i : num} {n : num} {k : num} vec i -> vec n -> vec k -> type.
an : app _ _ _ vn V V.
cat/c : app _ _ _ V W U -> app _ _ _ (vcons X V) W (vcons X U).
ap : app _ _ _ (vcons (succ nz) (vcons nz vn)) vn (vcons (succ nz) (vcons nz vn)) = cat/c (cat/c an).
eql : vec N -> vec N -> type.
er : {n : num} {w} eql w w.
e : eql (vcons c vn) (vcons c vn) = er _ _.
tree : type.
mk : num -> tree.
k : tree -> tree -> tree = [x] [y] x.
f : tree = mk (succ nz). 