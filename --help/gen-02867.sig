%% random signature, 18 declarations
nn : type.
zero : nn.
suc : nn -> nn.
one : nn = suc (suc (suc zero)).
three : nn = suc zero.
term : type.
abs : (term -> term) -> term.
apply : term -> term -> term.
depth : term -> nn -> type.
depth/ap : depth E1 N1 -> depth E2 N2 -> depth (apply E1 E2) (suc N1).   %% comment
depth/lam : ({x} depth x (suc zero) -> depth (F x) N) -> depth (abs F) (suc N).
ex : depth (abs ([v] apply (abs ([q] q)) v)) (suc (suc (suc (suc (suc zero))))) = depth/lam ([v] [h] depth/ap (depth/lam ([q] [g] g)) h).

sz1 : depth (abs ([y] apply y y)) (suc (suc (suc zero))) = depth/lam ([y] [h] depth/ap h h).
lab : nn -> type.
lbl : {x} lab x.
use : {y} lab y -> type.
ok1 : use _ (lbl zero). hx : lab _.
