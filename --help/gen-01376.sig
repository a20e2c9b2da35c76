nat : type.   %% comment
nz : nat.
suc : nat -> nat. m : nat = nz.
color : type.
tt : nat -> color.
leaf : color.
mk : color -> color -> color.
k : color = leaf.
h : nat = suc nz.
def : color -> nat = [w] h.
