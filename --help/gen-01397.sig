nn : type.
o : nn.
ns : nn -> nn.
three : nn = ns o.
plus2 : nn -> nn = [w] ns w.
plus2'2 : nn -> nn = [x] ns x.
lab : nn -> type.
tagged : {n : nn} lab n. holds : {y} lab y -> type.
ok1 : holds _ (tagged (plus2 (ns three))).
