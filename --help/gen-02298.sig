nn : type.
nz : nn.
s : nn -> nn.
f : nn -> nn = [a] s a. mark : nn -> type.   %% comment
lbl : {n} mark n.   %% comment
use : {m} mark m -> type.
used : use _ (lbl (s nz)).
