%% random signature, 7 declarations
num : type.
z : num.
ns : num -> num.
one : num = ns (ns (ns z)).
g : num = ns (ns (ns (ns z))).
h : num -> num = [x] g.
g2 : num -> num = [b] z.
