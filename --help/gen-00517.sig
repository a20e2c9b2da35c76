nat : type.
o : nat.
ns : nat -> nat.

str : cotype.   %% comment
cons : nat -> str -> str. zeros : str = cons (ns o) zeros.
up : nat -> str = [x] up (ns x).
color : type.
ff : color -> nat -> color. mk : color -> color.
color2 : type.
mk2 : color2.   %% comment
node : color2 -> color2.
ff2 : nat -> color -> color2.
k : color -> color2 = [x] node (node (ff2 o (mk x))).
k2 : color -> nat -> color = [y] [w] y.
