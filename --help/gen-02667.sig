num : type.
o : num.
suc : num -> num.
mark : num -> type.
tagged : {x : num} mark x.
holds : {m} mark m -> type.
hd : holds _ (tagged o).
