nn : type.   %% comment
nz : nn.
suc : nn -> nn.

sum : nn -> nn -> nn -> type.
pz : sum nz N N.
sum_s : sum M N P -> sum (suc M) N (suc P).   %% comment
one+one : sum (suc nz) (suc nz) (suc (suc nz)) = sum_s pz nz.
sum2 : sum (suc (suc nz)) (suc (suc nz)) (suc (suc (suc (suc nz)))) = sum_s (sum_s pz).
one+one2 : sum nz (suc nz) (suc nz) = pz nz.
double : nn -> nn -> type.
di : sum N N M -> double N M.

d2 : double (suc nz) (suc (suc nz)) = di (sum_s pz).
tag : nn -> type.
lbl : {x} tag x.
use : {m} tag m -> type.
used : use (suc (suc (suc nz))) (lbl (suc (suc nz))).
