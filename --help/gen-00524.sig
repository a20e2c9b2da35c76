num : type.
zero : num.
suc : num -> num.
k : num = suc (suc zero).
c : num = suc zero. three : num = suc (suc zero). dbl : num -> num = [y] suc (suc (suc y)). pl : num -> num -> num -> type.
pl_z : pl zero N N.
ps : pl M N P2 -> pl (suc M) N (suc P2).
one+one : pl zero (suc (suc zero)) (suc (suc zero)) = pl_z.
double : num -> num -> type.
di : pl Nx Nx M -> double Nx M.
d2 : double (suc zero) (suc c) = di (ps pl_z).
