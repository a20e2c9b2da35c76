%% random signature, 17 declarations
nn : type. o : nn.
ns : nn -> nn.
dbl : nn -> nn = [b] ns (ns b).
term : type.

lam : (term -> term) -> term.
at : term -> term -> term.
size : term -> nn -> type.

sz/a : size E1 N1 -> size E2 N2 -> size (at E1 E2) (ns N1).
sz/l : ({y} size y (ns o) -> size (F y) N) -> size (lam F) (ns N).
sz1 : size (lam ([y] at y y)) (ns (ns (ns o))) = sz/l ([y] [h] sz/a h h).
sz1'2 : size (lam ([y] at y y)) (ns (ns (ns o))) = sz/l ([y] [h] sz/a h h).
ex : size (lam ([v] v)) (ns (ns o)) = sz/l ([v] [h] h).
tag : nn -> type.
tagged : {x : nn} tag x.

use : {m} tag m -> type.
hd : use _ (tagged (ns o)).
