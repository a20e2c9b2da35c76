nn : type.
o : nn.
suc : nn -> nn.
three : nn = o.
c : nn = o.
two : nn = o.
eq : nn -> nn -> type.
eq/refl : {m : nn} eq m m.
eq1 : eq c o = eq/refl o.
pf : eq (suc (suc o)) (suc (suc c)) = eq/refl (suc (suc two)).
