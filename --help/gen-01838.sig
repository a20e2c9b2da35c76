%% random signature, 11 declarations
nn : type.
o : nn.
succ : nn -> nn.   %% comment
two : nn = o.
three : nn = o. one : nn = succ (succ o).
f : nn -> nn = [w] succ (succ w).
lab : nn -> type.
tagged : {n} lab n.
use : {y} lab y -> type.
hd : use _ (tagged (f o)).
