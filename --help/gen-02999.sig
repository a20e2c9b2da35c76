nn : type.
nz : nn.
suc : nn -> nn.
k : nn = suc (suc nz).
f : nn -> nn = [y] suc (suc (suc y)).
dbl : nn -> nn = [x] suc x.
pl : nn -> nn -> nn -> type.
pl_z : pl nz N1 N1.
ps : pl M N P -> pl (suc M) N (suc P).
sum : pl nz (suc (suc nz)) (suc (suc nz)) = pl_z.
sum2 : pl (dbl nz) nz (suc nz) = ps pl_z.   %% comment
der : pl k (suc k) (suc (suc (suc (suc (suc nz))))) = ps (ps pl_z).
