%% random signature, 10 declarations
nn : type.
o : nn.
succ : nn -> nn.
m : nn = o.
three : nn = succ (succ (succ o)).
m2 : nn = succ (succ (succ (succ o))).
lab : nn -> type.
mk : {x : nn} lab x. use : {y} lab y -> type.   %% comment
hd : use _ (mk (succ o)).
