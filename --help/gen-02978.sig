%% random signature, 16 declarations
nn : type.
o : nn.
succ : nn -> nn.
k : nn = succ (succ (succ (succ o))).
same : nn -> nn -> type.
refl : {m : nn} same m m. e : same k (succ (succ (succ (succ o)))) = refl (succ (succ (succ (succ o)))).
pf : same (succ o) (succ o) = refl _.
pred : nn -> type.
pp : pred o.   %% comment
isd : pred o = pp.
tag : nn -> type.
mk : {x : nn} tag x.
chk : {y} tag y -> type.
used : chk _ (mk (succ o)).
free : tag _.
