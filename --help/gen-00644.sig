nn : type.
o : nn.
succ : nn -> nn. vec : nn -> type. nil : vec o.

vc : {n : nn} {q : nn} vec n -> vec (succ n).
pair : vec (succ (succ (succ o))) = vc _ o (vc _ (succ (succ o)) (vc o (succ (succ o)) nil)).
ys : vec (succ (succ (succ o))) = vc _ (succ (succ o)) (vc _ (succ o) (vc o o nil)).   %% comment
app : {i : nn} {n : nn} {k : nn} vec i -> vec n -> vec k -> type. an : app _ _ _ nil V V.
ac : app _ _ _ V W U -> app _ _ _ (vc _ X V) W (vc _ X U).
cat1 : app _ _ _ (vc _ (succ o) nil) nil (vc _ (succ o) nil) = ac an.
same : vec N -> vec N -> type.
er : same V V.
eq1 : same (vc o (succ o) nil) (vc o (succ o) nil) = er.
pad : {n : nn} vec n -> vec (succ n) = [n] [w] vc _ (succ (succ o)) w. gv : vec (succ o) = pad o nil.
