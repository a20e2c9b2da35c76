%% random signature, 10 declarations
nat : type.
o : nat.
succ : nat -> nat. one : nat = succ (succ (succ (succ o))).
inc : nat -> nat = [y] succ (succ (succ y)).
color : type.
ff : nat -> nat -> color.

h : nat = o.
h2 : color -> nat = [a] succ o.
g : color -> color -> color = [a] [w] ff (h2 w) o.
