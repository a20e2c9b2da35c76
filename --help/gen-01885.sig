nn : type.
zero : nn.
succ : nn -> nn.
vect : nn -> type.
vn : vect zero.

vcons : {m : nn} nn -> vect m -> vect (succ m).
xs : vect (succ (succ (succ zero))) = vcons _ (succ (succ zero)) (vcons _ (succ zero) (vcons _ (succ zero) vn)).
v : vect (succ (succ zero)) = vcons (succ zero) (succ (succ zero)) (vcons _ (succ (succ zero)) vn).
eqv : {n : nn} vect n -> vect n -> type.
er : {n : nn} {w} eqv n w w.
ev : eqv _ (vcons _ zero (vcons _ zero vn)) (vcons _ zero (vcons _ zero vn)) = er _ _.
exp : type.
fn : (exp -> exp) -> exp.

apply : exp -> exp -> exp.
depth : exp -> nn -> type.
sz/a : depth E1 N1 -> depth E2 N2 -> depth (apply E1 E2) (succ N1).
depth/lam : ({x} depth x (succ zero) -> depth (F x) N) -> depth (fn F) (succ N). ex : depth (fn ([y] apply (fn ([q] q)) y)) (succ (succ (succ (succ zero)))) = depth/lam ([y] [h] sz/a (depth/lam ([q] [g] g)) h).
color : type.   %% comment
red : nn -> color.
tt : color.
red2 : color.
def : color -> color = [y] red (succ zero).
g : nn = zero.
k : nn -> color -> nn = [y] [w] zero.
k2 : nn -> color -> color = [x] [w] red2.
