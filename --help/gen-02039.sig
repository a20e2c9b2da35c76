nn : type.
z : unknownname.
ns : nn -> nn.
lab : nn -> type.   %% comment
lbl : {n} lab n.
chk : {y} lab y -> type.
hd : chk _ (lbl (ns (ns z))).
