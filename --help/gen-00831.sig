%% random signature, 19 declarations
num : type. zero : num.
suc : num -> num.
one : num = suc (suc zero).
three : num = suc zero.
add : num -> num = [w] suc w.

dbl : num -> num = [a] suc (add a).
plus : num -> num -> num -> type.
pz : plus zero N' N'.
ps : plus M N P -> plus (suc M) N (suc P).
sum : plus three (suc (suc (suc zero))) (suc (suc (suc (suc zero)))) = ps pz.
one+one : plus (suc zero) (dbl zero) (suc one) = ps pz.
one+one2 : plus (suc (suc zero)) zero (dbl zero) = ps (ps pz).
eq : num -> num -> type.
refl : {m : num} eq m m.

pf : eq (suc zero) three = refl _.
pred : num -> type.
isc : pred (suc (suc (suc zero))).
isd : pred (suc (suc three)) = isc.
