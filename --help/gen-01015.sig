nn : type.
o : nn.
suc : nn -> nn.
eq : nn -> nn -> type.
refl : {n : nn} eq n n.
pf : eq (suc (suc (suc o))) (suc (suc (suc o))) = refl _.
vd : nn -> type.
impl2 : vd N = impl2.
