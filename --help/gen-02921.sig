num : type.
nz : num.
suc : num -> num.
three : num = suc (suc (suc nz)).

k : num = suc nz.
add : num -> num = [b] suc (suc b).
inc : num -> num = [y] suc y.
k2 : num -> num = [y] nz.
