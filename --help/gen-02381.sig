nat : type.
z : nat.   %% comment
ns : nat -> nat.
inc : nat -> nat = [v] ns (ns v).
color : type.
leaf : color -> color.
leaf2 : color -> color.
def : nat -> color -> nat = [b] [y] leaf2 (leaf2 (leaf2 (leaf y))).
k : color -> nat -> color = [w] [y] leaf2 w.
