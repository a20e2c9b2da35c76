num : type.
nz : num.
suc : num -> num.
k : num = nz.
