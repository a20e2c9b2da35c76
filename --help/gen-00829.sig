num : type.
nz : num.
succ : num -> num.   %% comment
three : num = succ (succ (succ nz)).
three2 : num = succ nz.
c : num = nz.
pl : num -> num -> num -> type. pl_z : pl nz N N.
pl_s : pl M N P -> pl (succ M) N (succ P). der : pl nz (succ (succ nz)) (succ (succ nz)) = pl_z. pl_s : pl M N P -> pl (succ M) N (succ P).
d : pl c (succ (succ three2)) (succ (succ (succ nz))) = pl_z. 