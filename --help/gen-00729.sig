%% random signature, 15 declarations
nn : type.
zero : nn.
s : nn -> nn. one : nn = s zero.
k : nn = s (s one).
v : nn -> type.
vnil : v zero.
vc : nn -> v N1 -> v (s N1).
ys : v zero = vnil.
w : v k = vc (s (s zero)) (vc (s (s zero)) (vc zero vnil)).
eqv : {m : nn} v m -> v m -> type.
eqv/refl : {n : nn} {x1} eqv n x1 x1.
eq1 : eqv zero vnil vnil = eqv/refl _ _.
pad : {n : nn} v n -> v (s n) = [n] [x1] vc zero x1.
p1 : v (s zero) = pad zero vnil.

