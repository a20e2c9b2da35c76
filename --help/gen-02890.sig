%% random signature, 18 declarations
nat : type.
zero : nat.
succ : nat -> nat.
v : nat -> type.

vnil : v zero.   %% comment
vc : nat -> v N -> v (succ N).
v2 : v (succ zero) = vc zero vnil.
pair : v (succ (succ (succ zero))) = vc (succ (succ zero)) (vc zero (vc zero vnil)).
append : v M -> v Nx -> v P -> type.   %% comment
cat/n : append vnil V V.
append/cons : append V W U -> append (vc X V) W (vc X U).
ap : append (vc (succ (succ zero)) vnil) vnil (vc (succ (succ zero)) vnil) = append/cons cat/n.
same : {m : nat} v m -> v m -> type.

eqv/r : same _ V V.
e : same _ (vc (succ zero) (vc (succ (succ zero)) vnil)) (vc (succ zero) (vc (succ (succ zero)) vnil)) = eqv/r.
eq : nat -> nat -> type.
rf : eq N N.
eq1 : eq (succ (succ (succ zero))) (succ (succ (succ zero))) = rf.
