nn : type.
zero : nn.
suc : nn -> nn.
inc : nn -> nn = [w] suc (suc w).

inc2 : nn -> nn = [b] suc (inc b).
eq : nn -> nn -> type.
rf : eq N N.
pf : eq zero zero = rf. is : [x] nn -> type. isc : is (suc (suc zero)).
isd : is (suc (suc zero)) = isc.
