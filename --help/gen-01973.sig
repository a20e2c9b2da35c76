%% random signature, 11 declarations
nn : type.
zero : nn.

succ : nn -> nn.
k : nn = zero.
plus2 : nn -> nn = [b] succ b.

f : nn -> nn = [b] succ (succ b).
lab : nn -> type.
lbl : {n} lab n.
chk : {y} lab y -> type.
ok1 : chk _ (lbl (succ k)).
chk : {y} lab y -> type.
