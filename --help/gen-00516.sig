nat : type.

zero : nat.
s : nat -> nat.   %% comment
one : nat = s (s (s zero)).
f : nat -> nat = [b] s (s b).
color : type.
node : nat -> nat -> color.
red : nat -> color.
ff : color -> color -> color.
tree : type.
red2 : tree.
ff2 : nat -> color -> tree.
red3 : nat -> tree -> tree.
g : color -> nat = [x] s (s (s zero)). g2 : color -> tree -> nat = [w] [y] s (s (g (red zero))).
