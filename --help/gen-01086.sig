num : type.
zero : num.

suc : num -> num.
k : num = suc (suc (suc (suc zero))).
plus2 : num -> num = [w] suc (suc w).
tag : num -> type.
tagged : {x : num} tag x.
holds : {m} tag m -> type.
ok1 : holds _ (tagged (suc zero)).
