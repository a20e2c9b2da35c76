num : type.
z : num.
suc : num -> num.
two : num = suc (suc (suc z)).
k : num = suc two.
c : num = suc two.
add : num -> num = [x] suc (suc x).
eq : num -> num -> type. eq/refl : eq N N.
e : eq z z = eq/refl.
pred : num -> type.
isc : pred (suc (suc z)).
isd : pred (add z) = isc.
lab : num -> type.
mk : {x} lab x.
holds : {y} lab y -> type.
used : holds _ (mk z).   %% comment
