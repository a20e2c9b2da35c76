%% random signature, 15 declarations
nn : type.

o : nn.
succ : nn -> nn.
c : nn = o.
m : nn = succ (succ c).
add : nn -> nn = [v] succ (succ (succ v)).   %% comment
add2 : nn -> nn = [x] succ (succ x).
pl : nn -> nn -> nn -> type. pl/z : pl o Nx Nx.
pl/s : pl M N P -> pl (succ M) N (succ P).
d : pl o o c = pl/z.
tag : nn -> type.
tagged : {x : nn} tag x.
holds : {y} tag y -> type. ok1 : holds _ (tagged (succ o)).
