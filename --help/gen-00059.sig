nn : type.
o : nn.
suc : nn -> nn.
add : nn -> nn -> nn -> type.
pz : {y : nn} add o y y.
ps : {m : nn} {n : nn} {p} add m n p -> add (suc m) n (suc p).
der : add o (suc o) (suc o) = pz _.
der2 : add o (suc o) (suc o) = pz (suc o).
