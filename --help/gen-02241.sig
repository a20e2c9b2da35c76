nn : type.
nz : nn.
suc : nn -> nn.
one : nn = suc (suc nz).
one2 : nn = suc one.

three : nn = suc (suc (suc (suc nz))).
dbl : nn -> nn = [x] suc x.
plus : nn -> nn -> nn -> type.
plus/z : plus nz N N. ps : plus M N P -> plus (suc M) N (suc P).
d : plus (suc one) (dbl (dbl (suc nz))) (suc (suc (suc one2))) = ps (ps (ps plus/z)).
twice : nn -> nn -> type.
di : plus N N M -> twice N M.
d2 : twice (dbl nz) (dbl (dbl nz)) = di (ps plus/z). tag : nn -> type.
lbl : {x : nn} tag x.
holds : {y} tag y -> type.
ok1 : holds _ (lbl (suc (suc nz))).
unit : type.
ff : nn -> unit.
mk : unit -> unit -> unit.
f : unit -> nn -> nn = [b] [y] y.   %% comment
