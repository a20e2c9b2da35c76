%% random signature, 11 declarations
nn : type.
o : nn.
ns : nn -> nn. c : nn = ns (ns (ns o)). inc : nn -> nn = [w] ns (ns w).
lab : nn -> type.
tagged : {n : nn} lab n.
chk : {y} lab y -> type.
ok1 : chk _ (tagged (ns (ns o))).
free : lab _.
many : nn o.
