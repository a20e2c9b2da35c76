num : type.
o : num.
suc : num -> num.
three : num = o.
m : num = suc (suc o).
c : num = suc (suc (suc three)).
tag : num -> type.
tagged : {x : num} tag x.
chk : {y} tag y -> type.
hd : chk _ (tagged (suc o)).
free : tag _. 