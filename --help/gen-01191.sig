nn : type.
nz : nn.

s : nn -> nn.
v : nn -> type.

vn : v nz.
vcons : nn -> v N2 -> v (s N2).
xs : v (s (s nz)) = vcons nz (vcons (s (s nz)) vn).   %% comment
grow : {m : nn} v m -> v (s m) = [m] [w] vcons (s nz) w.
pushed : v (s nz) = grow nz vn.
term : type.

abs : (term -> term) -> term.
apply : term -> term -> term.
sz : term -> nn -> type.
sz/a : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (s N1).
sz/l : ({x : term} sz x (s nz) -> sz (F x) N) -> sz (abs F) (s N).
d : sz (abs ([y] abs ([w] y))) (s (s (s nz))) = sz/l ([y] [k] sz/l ([w] [g] k)).
sz1 : sz (abs ([y] y)) (s (s nz)) = sz/l ([y] [k] k).
beta : term -> term -> type.
rb : beta (apply (abs F) E) (F E).
b1 : beta (apply (abs ([y] y)) (abs ([q] q))) (abs ([q] q)) = rb.
