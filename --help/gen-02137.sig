num : type.
zero : num.
s : num -> num.
tag : num -> type.
lbl : {x} tag x.

chk : {m} tag m -> type.
hd : chk _ (lbl (s (s zero))). bool : type.
node : bool -> bool -> bool.
leaf : bool -> bool.
g : num -> bool -> bool = [w] [w] node (node w (leaf (node w w))) (node (node (node w w) (node w w)) (node (node w w) (node w w))).
g2 : num = zero.
f : bool -> bool = [w] node (leaf w) (g zero w).
