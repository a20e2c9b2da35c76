%% random signature, 16 declarations
nn : type.
zero : nn.
succ : nn -> nn. one : nn = succ zero.
f : nn -> nn = [v] succ (succ v).

add : nn -> nn = [x] succ x.
v : nn -> type.
nil : v zero.
vc : nn -> v N -> v (succ N).
w : v zero = nil.
cat : {i : nn} {n : nn} {k : nn} v i -> v n -> v k -> type.
an : cat zero N N nil V V.
cat/cons : cat M N P V W U -> cat (succ M) N (succ P) (vc X V) W (vc X U).
apd : cat _ _ _ (vc zero nil) nil (vc zero nil) = cat/cons an.
grow : {n : nn} v n -> v (succ n) = [n] [y1] vc zero y1. p1 : v one = grow zero nil.
