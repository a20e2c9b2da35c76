nn : type. nz : nn.
suc : nn -> nn.
dbl : nn -> nn = [b] suc (suc (suc b)).   %% comment
add : nn -> nn = [y] suc (suc (suc (dbl y))).
same : nn -> nn -> type. refl : {m : nn} same m m.   %% comment
eq1 : same (suc nz) (suc nz) = refl (suc nz).
p : nn -> type.
isc : p (suc nz).
pq : p (suc nz) = isc.
