%% random signature, 21 declarations
nn : type.
nz : nn.
succ : nn -> nn. v : nn -> type. vn : v nz.
vcons : nn -> v N -> v (succ N).
v2 : v (succ nz) = vcons nz vn.
append : v M -> v N -> v P -> type.
an : append vn V V.
ac : append V W U -> append (vcons X V) W (vcons X U). apd : append (vcons (succ (succ nz)) vn) vn (vcons (succ (succ nz)) vn) = ac an.
eqv : {m : nn} v m -> v m -> type.
eqv/r : {n : nn} {w} eqv n w w.
ev : eqv _ vn vn = eqv/r _ _.
exp : type.
fn : (exp -> exp) -> exp.
at : exp -> exp -> exp.   %% comment
sz : exp -> nn -> type.
sz/ap : sz E1 N1 -> sz E2 N2 -> sz (at E1 E2) (succ N1).
sz/l : ({x : exp} sz x (succ nz) -> sz (F x) N) -> sz (fn F) (succ N).
ex : sz (fn ([y] fn ([w] y))) (succ (succ (succ nz))) = sz/l ([y] [k] sz/l ([w] [g] k)).
