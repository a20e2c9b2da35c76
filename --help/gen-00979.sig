nn : type.
nz : nn.

succ : nn -> nn.
tag : nn -> type.

tagged : {x} tag x.
chk : {y} tag y -> type.
ok1 : chk _ (tagged (succ (succ nz))).
unsolved : tag _. 