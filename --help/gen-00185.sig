%% random signature, 10 declarations
nn : type.
o : nn.
succ : nn -> nn. two : nn = succ (succ (succ (succ o))).
f : nn -> nn = [a] succ (succ a). tag : nn -> type.
tagged : {x : nn} tag x.
holds : {m} tag m -> type.
hd : holds _ (tagged (succ (succ o))).
unsolved : tag _.   %% comment
