%% random signature, 7 declarations
num : type.
nz : num.
s : num -> num.
id : num -> num -> type.
rf : id N N.
pf : id (s (s (s nz))) (s (s (s (s nz)))) = rf.
pf2 : id (s (s (s nz))) (s (s (s nz))) = rf.
