nn : type.
nz : nn.

suc : nn -> nn.
m : nn = suc (suc (suc (suc nz))).
one : nn = suc nz.
three : nn = suc one.
inc : nn -> nn = [w] suc w.
sum : nn -> nn -> nn -> type.
sum/z : sum nz N N.
ps : sum M' N P -> sum (suc M') N (suc P). sum2 : sum three (suc (suc (suc nz))) (suc (suc (suc (suc (suc nz))))) = ps (ps sum/z).
eq : nn -> nn -> type.

refl : {n : nn} eq n n.
q : eq (suc one) (suc (suc nz)) = refl (suc (suc nz)).
eq1 : eq (suc (suc nz)) (suc one) = refl _.
pred : nn -> type.
pc : pred (suc (suc one)).
pq : pred (suc (suc one)) = pc.

k : nn -> nn = [x] nz.

def : nn = suc (suc (suc nz)).
