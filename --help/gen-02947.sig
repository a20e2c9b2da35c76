num : type.
o : num.
suc : num -> num.
c : num = suc (suc (suc (suc o))).
plus2 : num -> num = [y] suc (suc (suc y)).
add : num -> num = [b] suc (suc (suc b)).
pl : num -> num -> num -> type. pl_z : pl o N N.
pl_s : pl M N P -> pl (suc M) N (suc P).
d : pl (suc o) o (suc o) = pl_s pl_z.
double : num -> num -> type.
twice/i : pl N N M -> double N M.
dd : double o o = twice/i pl_z.
