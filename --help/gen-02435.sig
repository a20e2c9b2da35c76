peano : type.
nz : peano
suc : peano -> peano.
k : peano = suc (suc (suc (suc nz))).

v : peano -> type.   %% comment
vnil : v nz.
vcons : peano -> v Nx -> v (suc Nx).
v2 : v (suc nz) = vcons (suc nz) vnil.
ys : v (suc (suc nz)) = vcons (suc nz) (vcons (suc nz) vnil).   %% comment
app : {m : peano} {j : peano} {p : peano} v m -> v j -> v p -> type.
an : app nz N N vnil V V.
cat/c : app M N P V W U -> app (suc M) N (suc P) (vcons X V) W (vcons X U).
cat1 : app (suc nz) nz (suc nz) (vcons (suc nz) vnil) vnil (vcons (suc nz) vnil) = cat/c an.
term : type.

fn : (term -> term) -> term.
ap : term -> term -> term. sz : term -> peano -> type.
sz/a : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (suc N1). sz/lam : ({y : term} sz y (suc nz) -> sz (F y) N) -> sz (fn F) (suc N).
sz1 : sz (fn ([y] fn ([w] y))) (suc (suc (suc nz))) = sz/lam ([y] [h] sz/lam ([w] [g] h)).
sz1'2 : sz (fn ([y] y)) (suc (suc (suc nz))) = sz/lam ([y] [h] h).
red : term -> term -> type. rb : red (ap (fn F) E) (F E).
rd : red (ap (fn ([y] y)) (fn ([q] q))) (ap (fn ([q] q)) (fn ([q] q))) = rb.
