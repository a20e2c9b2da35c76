%% random signature, 22 declarations
nn : type.
z : nn.
suc : nn -> nn.
v : nn -> type.
vnil : v z.
vcons : {n} nn -> v n -> v (suc n).
v2 : v z = vnil.
eqv : {n : nn} v n -> v n -> type.
er : {n : nn} {w} eqv n w w.
e : eqv _ vnil vnil = er _ _.
term : type.
fn : (term -> term) -> term. ap : term -> term -> term.
depth : term -> nn -> type.
sa : depth E1 N1 -> depth E2 N2 -> depth (ap E1 E2) (suc N1).
sz/l : ({y} depth y (suc z) -> depth (F y) N) -> depth (fn F) (suc N).
sz1 : depth (fn ([y] fn ([w] y))) (suc (suc (suc z))) = sz/l ([y] [k] sz/l ([w] [g] k)).
sz1'2 : depth (fn ([y] y)) (suc (suc z)) = sz/l ([y] [k] k).
lab : nn -> type.
lbl : {x} lab x.
holds : {y} lab y -> type. hd : holds _ (lbl (suc (suc (suc z)))).
