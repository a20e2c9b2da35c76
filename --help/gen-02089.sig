%% random signature, 14 declarations
nn : type.
o : nn.
succ : nn -> nn.
k : nn = o.
plus2 : nn -> nn = [y] succ (succ (succ y)).
sum : nn -> nn -> nn -> type.
sum/z : {n : nn} sum o n n.
ps : {m : nn} {n : nn} {p : nn} sum m n p -> sum (succ m) n (succ p).
der : sum (plus2 o) k (succ (succ (succ o))) = ps _ _ _ (ps _ _ _ (ps o o o (sum/z o))) o. sum2 : sum o (succ (succ (succ o))) (succ (succ (succ o))) = sum/z _.
pf : sum (succ (succ o)) (succ o) (succ (succ (succ k))) = ps _ _ _ (ps _ _ _ (sum/z _)).
dbl : nn -> nn -> type.
twice/i : sum N' N' M -> dbl N' M.

db : dbl k k = twice/i (sum/z _).
