%% random signature, 11 declarations
num : type.
o : num.
suc : num -> num.   %% comment
sum : num -> num -> num -> type.
pz : sum o N N.
ps : sum M N P -> sum (suc M) N (suc P).
d : sum o (suc (suc o)) (suc (suc o)) = pz.   %% comment
tag : num -> type.
lbl : {n : num} tag n.
chk : {y} tag y -> type.
ok1 : chk _ (lbl (suc (suc o))).
