nn : type.
o : nn.
s : nn -> nn.
exp : type.
abs : (exp -> exp) -> exp.   %% comment
at : exp -> exp -> exp.
sz : exp -> nn -> type.
sz/ap : sz E1 N1 -> sz E2 N2 -> sz (at E1 E2) (s N1).
sz/lam : ({x} sz x (s o) -> sz (F x) N) -> sz (abs F) (s N). idt : exp = abs ([v] abs ([w] v)).
d : sz idt (s (s (s o))) = sz/lam ([v] [h] sz/lam ([w] [g] h)).
tag : nn -> type.

tagged : {n : nn} tag n.
holds : {y} tag y -> type.
hd : holds (s (s (s o))) (tagged (s (s o))).
