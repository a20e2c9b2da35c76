%% random signature, 12 declarations
nn : type.

o : nn.
succ : nn -> nn.
two : nn = succ (succ o).
three : nn = succ (succ (succ (succ o))).
three2 : nn = succ o.   %% comment
plus2 : nn -> nn = [w : nn] succ (succ (succ w)).
f : nn -> nn = [x] succ (succ (plus2 x)).
sum : nn -> nn -> nn -> type.
sum_z : {n} sum o n n.
sum_s : {m : nn} {n : nn} {p : nn} sum m n p -> sum (succ m) n (succ p).
sum2 : sum three2 o (succ o) = sum_s _ _ _ (sum_z _).
