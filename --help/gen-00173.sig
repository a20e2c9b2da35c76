num : type.   %% comment
zero : num.
suc : num -> num.
three : num = suc zero.
c : num = suc (suc (suc (suc zero))).
dbl : num -> num = [y] suc (suc y).
str : cotype.
cons : num -> str -> str.
b : str = a.
a : str = cons (suc three) a2.
a2 : str = a3.
a3 : str = cons zero b. up : num -> str = [n] cons n (up (suc n)).
omega : num = suc omega.
id : num -> num -> type. rf : id N N.

q : id (suc (suc (suc zero))) (suc (suc three)) = rf.
pf : id (suc three) (suc three) = rf.
pf2 : id (suc zero) (suc zero) = rf. tag : [x] num -> type.
tagged : {n : num} tag n.
holds : {y} tag y -> type.
used : holds _ (tagged (suc zero)).
