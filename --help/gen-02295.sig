%% random signature, 12 declarations
num : type.
nz : num.
ns : num -> num.
same : num -> num -> type.
refl : {m : num} same m m.
e : same (ns (ns (ns nz))) (ns (ns (ns nz))) = refl _.
e2 : same nz nz = refl nz. tag : num -> type.
lbl : {n : num} tag n.
chk : {y} tag y -> type.
used : chk _ (lbl nz).   %% comment
chk : {y} tag y -> type. 