num : type.
nz : num.
suc : num -> num.
m : num = suc (suc (suc (suc nz))).
one : num = suc nz.
f : num -> num = [x] suc (suc (suc x)).
def : num = suc (suc (suc (suc nz))).
h : num = def.
