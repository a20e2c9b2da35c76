num : type.
z : num.
suc : num -> num.
two : num = suc (suc (suc (suc z))).
dbl : num -> num = [y] suc (suc (suc y)). plus2 : num -> num = [b] suc (suc b).
same : num -> num -> type.
same/refl : {m : num} same m m.

q : same z z = same/refl z.
e : same (suc (suc z)) (suc (suc z)) = same/refl _.
pred : num -> type.

isc : pred (suc z).
isd : pred (suc z) = isc.   %% comment
