%% random signature, 17 declarations
nn : type.
zero : nn.
ns : nn -> nn.
term : type.
lam : (term -> term) -> term.
ap : term -> term -> term.

size : term -> nn -> type.

size/ap : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (ns N1).
sz/l : ({x} size x (ns zero) -> size (F x) N) -> size (lam F) (ns N).
term1 : term = lam ([v] lam ([w] v)).
d : size term1 (ns (ns (ns zero))) = sz/l ([v] [k] sz/l ([w] [g] k)).
mark : nn -> type. tagged : {n : nn} mark n.
holds : {m} mark m -> type. hd : holds _ (tagged (ns zero)).
f : nn -> nn = [w] ns zero.
h : nn -> nn -> nn = [b] [a] ns a zero.
