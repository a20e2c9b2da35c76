nn : type.
o : nn. suc : nn -> nn.
id : nn -> nn -> type.   %% comment
rf : {n : nn} id n n.
e : id (suc o) (suc (suc o)) = rf _.
pf : id o o = rf o.   %% comment
eq1 : id (suc (suc (suc o))) (suc (suc (suc o))) = rf (suc (suc (suc o))).
lab : nn -> type.
tagged : {x} lab x.
chk : {y} lab y -> type.
used : chk _ (tagged (suc o)).
