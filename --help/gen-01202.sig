%% random signature, 9 declarations
num : type.
z : num.
ns : num -> num.
same : num -> num -> type.   %% comment
same/refl : same N N.
pf : same z z = same/refl.
eq1 : same (ns (ns (ns (ns z)))) (ns (ns (ns (ns z)))) = same/refl. eq1'2 : same (ns (ns z)) (ns (ns z)) = same/refl.   %% comment
def : num = ns z.
