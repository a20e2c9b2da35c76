num : type.
z : num.
suc : num -> num.
h : num = suc (suc (suc (suc z))).
