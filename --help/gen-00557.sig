%% random signature, 10 declarations
nn : type.
nz : nn.
succ : nn -> nn.
m : nn = succ (succ (succ nz)).   %% comment
k : nn = succ m.
c : nn = m.
lab : nn -> type. tagged : {n} lab n.
chk : {y} lab y -> type.
ok1 : chk _ (tagged (succ nz)).
