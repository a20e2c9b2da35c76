nn : type.
nz : nn.
ns : nn -> nn.

lab : nn -> type.
lbl : {x} lab x.
chk : {y} lab y -> type.
hd : chk _ (lbl (ns (ns nz))).
free : lab _.
