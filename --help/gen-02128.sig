nn : type.   %% comment
o : nn.   %% comment
suc : nn -> nn.
id : nn -> nn -> type.
refl : {m : nn} id m m.
e : id (suc (suc (suc (suc o)))) (suc (suc (suc (suc o)))) = refl _.
q : id (suc o) (suc o) = refl (suc o).
lab : nn -> type.
mk : {n : nn} lab n.

chk : {m} lab m -> type.
used : chk _ (mk o).
