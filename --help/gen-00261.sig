nn : type. nz : nn.
suc : nn -> nn.
pl : nn -> nn -> nn -> type.
pl/z : {n : nn} pl nz n n.
pl/s : {m : nn} {n : nn} {p : nn} pl m n p -> pl (suc m) n (suc p).
der : pl nz (suc nz) (suc nz) = pl/z _. sum : pl (suc (suc nz)) (suc (suc (suc nz))) (suc (suc (suc (suc (suc nz))))) = pl/s _ _ _ (pl/s nz (suc (suc (suc nz))) (suc (suc (suc nz))) (pl/z (suc (suc (suc nz))))).
pf : pl nz (suc (suc (suc nz))) (suc (suc (suc nz))) = pl/z _.
str : cotype.
scons : nn -> str -> str.
ones : str = scons nz st. st : str = ones.
iter : nn -> str = [m] scons m (iter (suc m)).

exp : type.

abs : (exp -> exp) -> exp.   %% comment
ap : exp -> exp -> exp.
depth : exp -> nn -> type.
sz/a : depth E1 N1 -> depth E2 N2 -> depth (ap E1 E2) (suc N1).
sl : ({x} depth x (suc nz) -> depth (F x) N) -> depth (abs F) (suc N).
idt : exp = abs ([y] ap y y). sz1 : depth idt (suc (suc (suc nz))) = sl ([y] [k] sz/a k k).
idt2 : exp = abs ([y] abs ([w] y)).
ex : depth idt2 (suc (suc (suc nz))) = sl ([y] [k] sl ([w] [g] k)).
