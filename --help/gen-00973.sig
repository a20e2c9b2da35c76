%% random signature, 18 declarations
nat : type.
nz : nat.
suc : nat -> nat.
tag : nat -> type.
mk : {n} tag n.
chk : {m} tag m -> type.
used : chk _ (mk (suc nz)).
color : type.
leaf : nat -> color -> color.
leaf2 : color.
ff : color -> color -> color.
color2 : type.
tt : color2 -> nat -> color2.
ff2 : color2.
ff3 : color2 -> color2.
f : color2 = tt ff2 nz.
def : color2 = tt (ff3 ff2) (suc (suc nz)).
def2 : nat = nz.
