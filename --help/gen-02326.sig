nn : type.
z : nn.
suc : nn -> nn.
m : nn = suc (suc (suc z)). two : nn = suc (suc z).
k : nn = m.
add : nn -> nn = [a] suc a.
dbl : nn -> nn = [y] suc y.
lab : nn -> type.
tagged : {x : nn} lab x.
chk : {y} lab y -> type. used : chk _ (tagged m).
