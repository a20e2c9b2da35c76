nn : type.
nz : nn. suc : nn -> nn.
three : nn = suc nz.
plus2 : nn -> nn = [y] suc (suc y). plus2'2 : nn -> nn = [w] suc w.
str : cotype.
scons : nn -> str -> str.
evens : str = scons nz evens.
up : nn -> str = [x] up (suc x).
all : str = up three.
id : nn -> nn -> type.
rf : id N N.
pf : id (suc (suc nz)) (suc three) = rf.
pf2 : id (plus2'2 (suc three)) (suc (suc three)) = rf.
pf3 : id (suc (suc (suc nz))) (suc (suc three)) = rf.
is : nn -> type.
pp : is nz. isd : is nz = pp.
