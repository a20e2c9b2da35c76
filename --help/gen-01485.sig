num : type. nz : num.
succ : num -> num.
k : num = nz.
m : num = succ k.
tag : num -> type.
mk : {x} tag x.
chk : {y} tag y -> type.
hd : chk _ (mk nz). bool : type.
red : bool -> num -> bool.

tt : num -> bool.
h : num -> num = [x] red (red (tt nz) (succ (succ nz))) (succ (succ x)).
k2 : num = nz.
h2 : num -> bool -> num = [b] [y] b.
g : bool -> num = [x] h2 nz x.
