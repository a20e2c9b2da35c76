%% random signature, 8 declarations
nn : type.
z : nn.
succ : nn -> nn.
m : nn = succ (succ (succ z)).
mark : nn -> type.
lbl : {x : nn} mark x.
use : {y} mark y -> type.
hd : use _ (lbl (succ z)).   %% comment
