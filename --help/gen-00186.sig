%% random signature, 20 declarations
nn : type.
zero : nn. succ : nn -> nn.
c : nn = succ (succ zero).
m : nn = c.
three : nn = zero.
add : nn -> nn = [b] succ (succ (succ b)).
add2 : nn -> nn = [a : nn] succ (add a).
pl : nn -> nn -> nn -> type.
pl_z : {y : nn} pl zero y y.
pl/s : {m : nn} {n : nn} {p} pl m n p -> pl (succ m) n (succ p).
d : pl (succ zero) zero (succ three) = pl/s _ _ _ (pl_z zero).
one+one : pl (succ (succ zero)) zero (succ (succ zero)) = pl/s _ _ _ (pl/s _ _ _ (pl_z _)).
v : nn -> type.
vnil : v zero.
vcons : nn -> v N -> v (succ N).
w : v (succ (succ three)) = vcons zero (vcons (succ zero) vnil). w2 : v zero = vnil.
grow : {n : nn} v n -> v n = [n] [y1] vcons c y1.
gv : v (succ three) = grow zero vnil.
