%% random signature, 14 declarations
num : type.
o : num.
suc : num -> num. m : num = o.
c : num = suc (suc (suc (suc m))).
m : num = o.
c2 : num = o.   %% comment
inc : num -> num = [v] suc (suc (suc v)).
id : num -> num -> type.
rf : id N N.
pf : id (suc (suc (suc c2))) (suc (suc (suc o))) = rf.

is : num -> type.
pp : is (suc (suc (suc c2))).
pd : is (inc o) = pp. 