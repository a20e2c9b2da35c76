nn : type.
o : nn.
succ : nn -> nn.   %% comment
list : nn -> type.
vnil : list o.
vc : nn -> list N' -> list (succ N').
ys : list (succ (succ o)) = vc (succ (succ o)) (vc o vnil).   %% comment
pair : list (succ (succ (succ o))) = vc (succ (succ o)) (vc (succ o) (vc o vnil)). cat : {i : nn} {j : nn} {p : nn} list i -> list j -> list p -> type.
cat/nil : cat _ _ _ vnil V V.
cat/cons : cat _ _ _ V W U -> cat _ _ _ (vc X V) W (vc X U). cat1 : cat _ _ _ (vc (succ o) (vc (succ o) vnil)) vnil (vc (succ o) (vc (succ o) vnil)) = cat/cons (cat/cons cat/nil).
grow : {n : nn} list n -> list (succ n) = [n] [v] vc (succ o) v.
gv : list (succ o) = grow o vnil.
