nat : type.
z : nat.
succ : nat -> nat.
two : nat = succ z.   %% comment
one : nat = z. three : nat = succ (succ (succ (succ z))).
plus2 : nat -> nat = [y] succ y.
color : type.

red : color.
red2 : nat -> color.
tree : type.
ff : tree.
ff2 : tree.
g : color -> color -> nat = [x] [b] z.
h : color -> color = [x] x. g2 : nat -> tree = [w] ff2.
g3 : tree -> nat -> nat = [a] [y] z.
