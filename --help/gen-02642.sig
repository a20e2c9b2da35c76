%% random signature, 13 declarations
peano : type.
nz : peano.
succ : peano -> peano.
id : peano -> peano -> type.
rf : id N N.
eq1 : id (succ nz) (succ nz) = rf.
e : id nz (succ nz) = rf.
e2 : id nz nz = rf.
tag : peano -> type.
lbl : {n} tag n.
eq1 : id (succ nz) (succ nz) = rf.

chk : {y} tag y -> type. hd : chk _ (lbl (succ nz)).
