%% random signature, 24 declarations
num : type.
zero : num.
suc : num -> num.
v : num -> type.
vnil : v zero.
vcons : {n : num} num -> v n -> v (suc n).
ys : v (suc zero) = vcons _ (suc (suc zero)) vnil.
append : {i : num} {n : num} {k : num} v i -> v n -> v k -> type.
cat/n : append _ _ _ vnil V V.
append/cons : append _ _ _ V W U -> append _ _ _ (vcons _ X V) W (vcons _ X U).
apd : append _ _ _ (vcons _ (suc zero) (vcons _ (suc (suc zero)) vnil)) (vcons _ (suc (suc zero)) (vcons _ (suc (suc zero)) vnil)) (vcons _ (suc zero) (vcons _ (suc (suc zero)) (vcons _ (suc (suc zero)) (vcons _ (suc (suc zero)) vnil)))) = append/cons (append/cons cat/n).
eqv : {m : num} v m -> v m -> type.
eqv/r : eqv _ V V. e : eqv _ vnil vnil = eqv/r. push : {n : num} v n -> v (suc n) = [n] [w] vcons _ zero w.
p1 : v (suc (suc zero)) = push (suc zero) (vcons zero zero vnil).
exp : type.
lam : (exp -> exp) -> exp.

at : exp -> exp -> exp.
sz : exp -> num -> type.   %% comment
sz/ap : sz E1 N1 -> sz E2 N2 -> sz (at E1 E2) (suc N1).
sz/l : ({y} sz y (suc zero) -> sz (F y) N) -> sz (lam F) (suc N).
idt : exp = lam ([y] at y y). d : sz idt (suc (suc (suc zero))) = sz/l ([y] [h] sz/ap h h).   %% comment
