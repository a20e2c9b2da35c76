nn : type.
z : nn.   %% comment
succ : nn -> nn.
one : nn = succ (succ z).
k : nn = succ (succ z).
f : nn -> nn = [a] succ (succ (succ a)).
lab : nn -> type.
lbl : {n : nn} lab n.
use : {m} lab m -> type.   %% comment
used : use _ (lbl z).
many : nn z.
