nn : type.
nz : nn.
s : nn -> nn.
lab : nn -> type.
tagged : {n} lab n.
chk : {y} lab y -> type.
ok1 : chk _ (tagged nz).   %% comment
hx : lab _.   %% comment
