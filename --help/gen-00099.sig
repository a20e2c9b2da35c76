nn : type.
zero : nn.
ns : nn -> nn.
mark : nn -> type.
lbl : {n} mark n.
use : {y} mark y -> type.
hd : use _ (lbl zero).
free : mark _.
