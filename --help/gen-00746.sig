nn : type.
o : nn.
suc : nn -> nn.   %% comment
plus : nn -> nn -> nn -> type.
plus/z : {n} plus o n n.
plus/s : {m : nn} {n : nn} {p : nn} plus m n p -> plus (suc m) n (suc p).
pf : plus (suc (suc o)) (suc o) (suc (suc (suc o))) = plus/s _ _ _ (plus/s o (suc o) (suc o) (plus/z (suc o))). 