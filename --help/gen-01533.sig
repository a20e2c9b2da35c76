num : type.
nz : num.
suc : num -> num.
three : num = suc (suc nz).
two : num = suc (suc three). k : num = suc (suc (suc nz)).
inc : num -> num = [b] suc (suc b).
dbl : num -> num = [b] suc (suc (inc b)).
id : num -> num -> type.
rf :: id N N.
q : id k k = rf.
eq1 : id (suc (suc (suc nz))) (suc (suc (suc nz))) = rf.
p : num -> type.
pp : p (suc nz). isd : p (suc nz) = pp. 