nn : type.
nz : nn.
s : nn -> nn.
two : nn = s nz.
dbl : nn -> nn = [v] s v.
f : nn -> nn = [x] s (s (dbl x)).   %% comment
tag : nn -> type.
mk : {x : nn} tag x.
holds : {y} tag y -> type.
used : holds _ (mk (s (s nz))).
hx : tag _.
