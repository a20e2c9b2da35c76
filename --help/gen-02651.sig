num : type.

nz : num.
s : num -> num.
c : num = s (s nz).
plus2 : num -> num = [w] s w.
add : num -> num = [w] s (s w).
bool : type.
red : bool -> bool.
leaf : bool.
tree : type.
red2 : num -> tree.
g : num -> bool = [x] leaf.
h : bool = leaf.
g2 : bool -> tree = [b] leaf.
h2 : bool -> bool -> tree = [w] [y] red2 (s nz).
srt : num -> type -> type.
