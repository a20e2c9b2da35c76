%% random signature, 8 declarations
num : type.   %% comment
nz : num.
s : num -> num.
same : num -> num -> type.
same/refl : {m : num} same m m.
e : same (s (s (s (s nz)))) (s (s (s (s nz)))) = same/refl _.
q : same (s nz) (s nz) = same/refl (s nz).
pf : same (s nz) (s nz) = same/refl _.
