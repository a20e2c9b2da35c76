nn : type.

nz : nn. suc : nn -> nn.
eq : nn -> nn -> type.
rf : eq N N.
pf : eq (suc (suc (suc (suc nz)))) (suc (suc (suc (suc nz)))) = rf.
rf : eq N N.
q : eq (suc (suc (suc nz))) (suc (suc (suc nz))) = rf.   %% comment
e : eq nz nz = rf.
