nn : type.
o : nn.   %% comment
suc : nn -> nn.
pl : nn -> nn -> nn -> type.
pl/z : {y : nn} pl o y y.
ps : {m : nn} {n : nn} {p} pl m n p -> pl (suc m) n (suc p).
one+one : pl (suc (suc o)) o (suc (suc o)) = ps _ _ _ (ps _ _ _ (pl/z o)). sum : pl (suc (suc (suc o))) o (suc (suc (suc o))) = ps _ _ _ (ps _ _ _ (ps _ _ _ (pl/z _))).
der : pl (suc (suc o)) (suc (suc (suc o))) (suc (suc (suc (suc (suc o))))) = ps _ _ _ (ps _ _ _ (pl/z _)).

double : nn -> nn -> type. twice/i : pl N N M -> double N M.
d2 : double (suc (suc (suc o))) (suc (suc (suc (suc (suc (suc o)))))) = twice/i (ps _ _ _ (ps _ _ _ (ps _ _ _ (pl/z _)))).
id : nn -> nn -> type.
rf : {m : nn} id m m.
e : id (suc (suc (suc o))) (suc (suc (suc o))) = rf _.
k : nn -> nn -> nn = [a] [y] a.
g : nn -> nn = [b] k o o.
g2 : nn -> nn = [w] g o.

