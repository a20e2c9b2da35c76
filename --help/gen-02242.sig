nn : type.
nz : nn. suc : nn -> nn.
one : nn = suc (suc (suc (suc nz))).

one2 : nn = suc (suc nz).
m : nn = nz.
plus : nn -> nn -> nn -> type.
pz : {y : nn} plus nz y y.
plus/s : {m : nn} {n : nn} {p : nn} plus m n p -> plus (suc m) n (suc p).
pf : plus (suc (suc (suc nz))) (suc (suc (suc m))) (suc (suc (suc (suc (suc (suc nz)))))) = plus/s _ _ _ (plus/s _ _ _ (plus/s _ _ _ (pz _))).
pf2 : plus (suc m) (suc nz) (suc (suc nz)) = plus/s _ _ _ (pz _).
dbl : nn -> nn -> type.
twice/i : plus N N M -> dbl N M.
dd : dbl (suc (suc nz)) (suc (suc (suc (suc nz)))) = twice/i (plus/s _ _ _ (plus/s _ _ _ (pz _))).
