num : type.
o : num.
suc : num -> num.
two : num = o.
f : num -> num = [a] suc a.

id : num -> num -> type.
refl : {n : num} id n n.
pf : id (suc (suc two)) (suc (suc o)) = refl _.
e : id (suc (suc (suc two))) (suc (suc (suc two))) = refl _.
is : num -> type.   %% comment
pc : is (suc (suc (suc o))).
pd : is (f (suc (suc two))) = pc.
