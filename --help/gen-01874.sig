nn : type.
nz : nn.
succ : nn -> nn.
inc : nn -> nn = [y] succ y.
inc2 : nn -> nn = [v] succ (succ (succ (inc v))).
pl : nn -> nn -> nn -> type. pl_z : pl nz N N.
pl_s : pl M N P -> pl (succ M) N (succ P).
one+one : pl (inc nz) (succ nz) (succ (succ nz)) = pl_s pl_z.
sum : pl (succ nz) nz (succ nz) = pl_s pl_z.
sum2 : pl (succ (succ nz)) (succ nz) (succ (succ (succ nz))) = pl_s (pl_s pl_z). 