%% random signature, 18 declarations
num : type.
nz : num.
suc : num -> num.
k : num = suc nz.
k2 : num = suc (suc (suc k)). add : num -> num = [w] suc (suc w). seq : cotype.
add : num -> num = [w] suc (suc w).
scons : num -> seq -> seq.
b : seq = scons nz ones.
ones : seq = scons nz a.
a : seq = b.
odds : seq = scons nz zeros.
zeros : seq = scons nz odds.
zeros2 : seq = scons (suc (suc nz)) evens.
evens : seq = zeros2. tl : seq -> seq = [w] scons nz w.
hh : seq = tl hh.
