nn : type. nz : nn.
suc : nn -> nn.
plus : nn -> nn -> nn -> type.
plus/z : {n : nn} plus nz n n.
plus_s : {m : nn} {n : nn} {p : nn} plus m n p -> plus (suc m) n (suc p).
der : plus (suc (suc (suc nz))) (suc (suc (suc nz))) (suc (suc (suc (suc (suc (suc nz)))))) = plus_s (suc (suc nz)) (suc (suc (suc nz))) (suc (suc (suc (suc (suc nz))))) (plus_s _ _ _ (plus_s _ _ _ (plus/z _))).
double : nn -> nn -> type.
twice/i : plus N N M -> double N M.
db : double (suc (suc nz)) (suc (suc (suc (suc nz)))) = twice/i (plus_s _ _ _ (plus_s _ _ _ (plus/z _))).
term : type.
fn : (term -> term) -> term.
apply : term -> term -> term.
sz : term -> nn -> type.
sz/a : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (suc N1). sz/lam : ({x} sz x (suc nz) -> sz (F x) N) -> sz (fn F) (suc N).
ex : sz (fn ([v] apply v v)) (suc (suc (suc nz))) = sz/lam ([v] [h] sz/a h h).
same : nn -> nn -> type.
rf : {m : nn} same m m.
q : same (suc (suc (suc (suc nz)))) (suc (suc (suc nz))) = rf (suc (suc (suc (suc nz)))). pf : same (suc (suc (suc (suc nz)))) (suc (suc (suc (suc nz)))) = rf (suc (suc (suc (suc nz)))).
pf2 : same (suc (suc (suc nz))) (suc (suc (suc nz))) = rf _.
