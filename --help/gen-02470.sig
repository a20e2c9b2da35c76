%% random signature, 17 declarations
num : type.
nz : num.
suc : num -> num.
three : num = suc nz.
m : num = suc nz.
c : num = suc (suc (suc three)).
sum : num -> num -> num -> type.
sum_z : sum nz N' N'.
sum/s : sum M2 N P -> sum (suc M2) N (suc P).
pf : sum (suc nz) (suc (suc (suc nz))) (suc (suc (suc (suc nz)))) = sum/s sum_z. sum2 : sum (suc (suc (suc nz))) nz (suc (suc (suc nz))) = sum/s (sum/s (sum/s sum_z)).
der : sum (suc three) nz (suc (suc nz)) = sum/s (sum/s sum_z).
dbl : num -> num -> type. dbl/i : sum N N M -> dbl N M.
dd : dbl nz nz = dbl/i sum_z.
impl : num -> type.
wd : impl N = wd.
