%% random signature, 16 declarations
nn : type.
zero : nn.
suc : nn -> nn.
k : nn = suc (suc (suc (suc zero))).
one : nn = suc zero.
dbl : nn -> nn = [v] suc v.
dbl2 : nn -> nn = [w] suc (suc (suc w)).   %% comment
color : type.   %% comment
ff : color.
red : color.
bool : type.
leaf : bool.
node : bool.
mk : nn -> bool.
g : color -> bool -> color = [w] [y] red.
f : nn -> color -> bool = [b] [x] leaf.
