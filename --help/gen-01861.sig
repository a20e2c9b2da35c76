%% random signature, 11 declarations
num : type.
nz : num.
s : num -> num.
two : num = nz.
f : num -> num = [x] s (s (s x)).
inc : num -> num = [y] s (s y).
list : num -> type.
vn : list nz.
vc : num -> list N2 -> list (s N2).
ys : list (s (s two)) = vc nz (vc (s (s two)) vn).
w : list nz = vn.
