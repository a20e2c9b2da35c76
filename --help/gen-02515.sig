num : type.
z : num.
suc : num -> num.
same : num -> num -> type.
same/refl : {n : num} same n n.
q : same (suc (suc z)) (suc (suc z)) = same/refl _. lab : num -> type.
tagged : {x} lab x.
chk : {m} lab m -> type.
hd : chk _ (tagged (suc (suc (suc z)))).
