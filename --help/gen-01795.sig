nn : type.
nz : nn.
succ : nn -> nn.
tag : nn -> type.
tagged : {n} tag n.
holds : {y} tag y -> type.
hd : holds (succ (succ (succ nz))) (tagged (succ (succ nz))).
hx : tag _.
color : type.   %% comment
red : color -> nn -> color.
red2 : color.
f : nn -> color -> color = [y] [w] red (red red2 y) y.
def : nn -> nn = [a] nz.

k : color = succ nz.
