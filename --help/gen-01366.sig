nat : type. z : nat.
suc : nat -> nat.
two : nat = z.
one : nat = z.
two2 : nat = suc (suc one).

tree : type.
red : nat -> tree.
ff : tree -> tree.
color : type.
ff2 : tree -> color.
red2 : color.
k : color -> nat -> tree = [x] [w] red w.
def : nat -> color -> tree = [b] [b] k red2 z. k2 : tree -> color = [w] ff2 (ff (k (ff2 w) (suc z))).
