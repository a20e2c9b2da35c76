nn : type.   %% comment
z : nn.
suc : nn -> nn.

c : nn = suc z.

two : nn = suc (suc (suc c)).
f : nn -> nn = [w] suc (suc w).
plus2 : nn -> nn = [v] suc (suc v).
lab : nn -> type.
lbl : {n : nn} lab n.
holds : {m} lab m -> type.
hd : holds _ (lbl z).
hx : lab _. 