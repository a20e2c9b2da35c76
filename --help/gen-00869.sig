nn : type. z : nn.
succ : nn -> nn.
v : nn -> type. vnil : v z. vc : nn -> v N -> v (succ N). xs : v (succ z) = vc z vnil.
ys : v (succ z) = vc z vnil.
append : {m : nn} {n : nn} {k : nn} v m -> v n -> v k -> type.
an : append _ _ _ vnil V V.
ac : append _ _ _ V W U -> append _ _ _ (vc X V) W (vc X U).
apd : append (succ z) z (succ z) (vc z vnil) vnil (vc z vnil) = ac an.
eqv : {n : nn} v n -> v n -> type.
eqv/r : {n : nn} {w} eqv n w w.
e : eqv _ (vc z (vc (succ (succ z)) vnil)) (vc z (vc (succ (succ z)) vnil)) = eqv/r _ _.
exp : type.
abs : (exp -> exp) -> exp.
ap : exp -> exp -> exp.
depth : exp -> nn -> type. depth/ap : depth E1 N1 -> depth E2 N2 -> depth (ap E1 E2) (succ N1). depth/lam : ({x} depth x (succ z) -> depth (F x) N) -> depth (abs F) (succ N).
d : depth (abs ([y] y)) (succ (succ z)) = depth/lam ([y] [h] h).
