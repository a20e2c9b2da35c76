nn : type.
z : nn.
ns : nn -> nn.
tag : nn -> type.
tagged : {x : nn} tag x.
chk : {m} tag m -> type.
hd : chk _ (tagged (ns (ns z))).
unsolved : tag _.
