num : type.
z : num.
suc : num -> num.
two : num = suc (suc z).
three : num = suc (suc z).
tag : num -> type. tagged : {n : num} tag n.
holds : {m} tag m -> type.
hd : holds _ (tagged (suc two)).
hx : tag _.
