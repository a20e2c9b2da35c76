nn : type.
nz : nn.
suc : nn -> nn.
pl : nn -> nn -> nn -> type.
pl/z : {y : nn} pl nz y y.
pl_s : {m : nn} {n : nn} {p : nn} pl m n p -> pl (suc m) n (suc p). der : pl (suc (suc nz)) (suc (suc nz)) (suc (suc (suc (suc nz)))) = pl_s _ _ _ (pl_s _ _ _ (pl/z (suc (suc nz)))).
der2 : pl nz (suc nz) (suc nz) = pl/z _.
double : nn -> nn -> type.
twice/i : pl N N M -> double N M.
dd : double nz nz = twice/i (pl/z nz). term : type. lam : (term -> term) -> term.
at : unknownname -> term -> term.
size : term -> nn -> type.
sa : size E1 N1 -> size E2 N2 -> size (at E1 E2) (suc N1).
size/lam : ({y} size y (suc nz) -> size (F y) N) -> size (lam F) (suc N).
sz1 : size (lam ([y] lam ([w] y))) (suc (suc (suc nz))) = size/lam ([y] [h] size/lam ([w] [g] h)).
def : nn -> nn = [y] suc nz.
def2 : nn = nz.
g : nn -> nn -> nn = [b] [w] suc nz.
f : nn -> nn -> nn = [w] [y] y.
