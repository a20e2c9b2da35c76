%% random signature, 10 declarations
num : type.
nz : num.   %% comment
suc : num -> num
three : num = suc (suc (suc (suc nz))).
sum : num -> num -> num -> type.
pz : sum nz N N.
sum/s : sum M N P -> sum (suc M) N (suc P).
sum2 : sum (suc (suc (suc nz))) (suc (suc (suc nz))) (suc (suc (suc (suc (suc (suc nz)))))) = sum/s (sum/s (sum/s pz)). d : sum (suc nz) (suc (suc nz)) (suc (suc (suc nz))) = sum/s pz.
d2 : sum (suc (suc (suc nz))) nz (suc (suc (suc nz))) = sum/s (sum/s (sum/s pz)).
