%% random signature, 17 declarations
nn : type.   %% comment
o : nn.

suc : nn -> nn.
plus : nn -> nn -> nn -> type.

plus_z : plus o N N.
plus/s : plus M N P -> plus (suc M) N (suc P). der : plus (suc o) o (suc o) = plus/s plus_z.
dbl : nn -> nn -> type.

twice/i : plus N N M -> dbl N M.
dd : dbl (suc (suc o)) (suc (suc (suc (suc o)))) = twice/i (plus/s (plus/s plus_z)).
list : nn -> type.
nil : list o.
vc : nn -> list Nx -> list (suc Nx).
pair : list o = nil.
eql : {n : nn} list n -> list n -> type.
eqv/r : {n : nn} {w} eql n w w.
ev : eql _ (vc (suc o) (vc o nil)) (vc (suc o) (vc o nil)) = eqv/r _ _.
