%% random signature, 16 declarations
nn : type.
o : nn.
s : nn -> nn.   %% comment
plus2 : nn -> nn = [x] s (s x).   %% comment
dbl : nn -> nn = [v] s (s (plus2 v)).
seq : cotype. cons : nn -> seq -> seq.
evens : seq = cons (s o) evens2.
evens2 : seq = cons (s (s o)) evens.

wrap : seq -> seq = [x] cons o x.
h : seq = wrap h.
tag : nn -> type.
lbl : {n} tag n.
use : {m} tag m -> type.
hd : use _ (lbl o).
hx : tag _.
