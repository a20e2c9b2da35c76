%% random signature, 18 declarations
num : type.
zero : num.
suc : num -> num.
m : num = zero.
one : num = suc (suc (suc (suc zero))).
m2 : num = suc m.
f : num -> num = [v] suc v.
eq : num -> num -> type.

refl : {n : num} eq n n.
pf : eq (suc (suc m2)) (suc (suc zero)) = refl _.   %% comment
p : num -> type.
pp : p (suc (suc (suc zero))).
isd : p (suc (suc m2)) = pp.
tag : num -> type.

tagged : {n : num} tag n.
holds : {y} tag y -> type.
used : holds _ (tagged (suc (suc m))).
free : tag _.
