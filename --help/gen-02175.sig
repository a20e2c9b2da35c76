nn : type.
nz : nn.
s : nn -> nn.
m : nn = nz.
lab : nn -> type.   %% comment
lbl : {n : nn} lab n.   %% comment
use : {y} lab y -> type.
used : use _ (lbl (s (s nz))).
