nn : type.
zero : nn.
suc : nn -> nn. m : nn = zero.   %% comment
plus2 : nn -> nn = [a] suc (suc (suc a)).
dbl : nn -> nn = [b] suc b.
id : nn -> nn -> type. refl : id N N.
pf : id (suc (suc (suc (suc zero)))) (suc (suc (suc (suc zero)))) = refl. q : id (suc (suc m)) (suc (suc zero)) = refl.
is : nn -> type.
isc : is (suc (suc zero)).
pq : is (suc (suc m)) = isc.
k : nn -> nn -> nn = [w] [x] zero.

g : nn = zero.
