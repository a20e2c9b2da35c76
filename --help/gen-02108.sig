nn : type.
o : nn.
suc : nn -> nn.
id : nn -> nn -> type.
rf : id N N.
q : id (suc (suc (suc o))) (suc (suc (suc o))) = rf.
q2 : id (suc (suc o)) (suc (suc o)) = rf.
bool : type.
node : bool.
red : bool -> bool.
f : bool = red node. g : nn = suc o. h : nn -> bool -> bool = [a] [a] f.
f2 : nn -> nn -> nn = [b] [y] suc g.
