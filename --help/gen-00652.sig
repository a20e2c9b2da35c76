num : type.
nz : num.
s : num -> num.
g : num = s (s (s (s nz))).
g2 : num = g.
