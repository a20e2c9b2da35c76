%% random signature, 16 declarations
nn : type.   %% comment
o : nn.
suc : nn -> nn.
one : nn = suc (suc o).   %% comment
c : nn = suc o.
f : nn -> nn = [w] suc w.
f2 : nn -> nn = [y] suc (suc y)
eq : nn -> nn -> type.
eq/refl : {m : nn} eq m m.
e : eq o o = eq/refl _. q : eq (suc o) (suc o) = eq/refl c.
e2 : eq (suc (suc (suc c))) (f2 (suc c)) = eq/refl _. tag : nn -> type.
tagged : {n : nn} tag n.
holds : {m} tag m -> type. hd : holds _ (tagged (suc (suc (suc o)))).
