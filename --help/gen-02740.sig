nat : type.
z : nat.
succ : nat -> nat.

mark : nat -> type.
lbl : {n : nat} mark n.   %% comment
chk : {m} mark m -> type.
used : chk _ (lbl (succ z)).
hx : mark _.
color : type.
ff : color -> color -> color.
tree : type.
mk : color -> tree.

mk2 : tree.
ff2 : tree -> tree.
g : tree = ff2 mk2.
k : color -> tree -> tree = [x] [w] w.
