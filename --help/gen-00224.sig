%% random signature, 17 declarations
nn : type.
z : nn.
s : nn -> nn.
two : nn = s (s (s (s z))).
plus2 : nn -> nn = [x] s (s x).
add : nn -> nn = [v] s v.
lab : nn -> type.
lbl : {n : nn} lab n. chk : {m} lab m -> type.
used : chk _ (lbl (s (s (s z)))).
tree : type.
red : tree.
node : tree -> nn -> tree.
bool : type.
node2 : nn -> bool.

f : bool = node2 (s z).
k : nn -> tree -> bool = [x] [x] node2 (s (s z)). 