num : type.
nz : num.
suc : num -> num.
k : num = nz.
two : num = suc (suc (suc (suc k))).
three : num = nz. def : num -> num -> num = [x] [b] b.
h : num = nz.
k2 : num = nz. h2 : num = suc (suc nz) nz.
