%% random signature, 9 declarations
nn : type.
zero : nn.
succ : nn -> nn.
c : nn = succ zero.
m : nn = succ zero.
tag : nn -> type.
mk : {n} tag n.
chk : {y} tag y -> type.
ok1 : chk _ (mk (succ (succ (succ zero)))).
