nn : type.
nz : nn.
succ : nn -> nn. c : nn = succ nz.
m : nn = succ (succ (succ nz)).
plus2 : nn -> nn = [w] succ (succ w).
lab : nn -> type.
m : nn = succ (succ (succ nz)).
mk : {x : nn} lab x.
use : {y} lab y -> type.
hd : use _ (mk nz). 