nn : type.
o : nn.
succ : nn -> nn.

one : nn = succ (succ (succ (succ o))).
c : nn = succ (succ o).
vec : nn -> type.
nil : vec o. vc : {m : nn} nn -> vec m -> vec (succ m).
ys : vec o = nil.
