peano : type.
nz : peano.
ns : peano -> peano.
plus : peano -> peano -> peano -> type.
plus/z : {n} plus nz n n. ps : {m : peano} {n : peano} {p : peano} plus m n p -> plus (ns m) n (ns p). d : plus (ns (ns (ns nz))) (ns (ns (ns nz))) (ns (ns (ns (ns (ns (ns nz)))))) = ps (ns (ns nz)) (ns (ns (ns nz))) (ns (ns (ns (ns (ns nz))))) (ps _ _ _ (ps _ _ _ (plus/z (ns (ns (ns nz)))))).   %% comment
der : plus nz nz nz = plus/z nz. sum : plus (ns nz) nz (ns nz) = ps _ _ _ (plus/z _).
twice : peano -> peano -> type.
twice/i : plus N N M' -> twice N M'.
d2 : twice nz nz = twice/i (plus/z nz).
exp : type.
fn : (exp -> exp) -> exp.
at : exp -> exp -> exp.
size : exp -> peano -> type.
sa : size E1 N1 -> size E2 N2 -> size (at E1 E2) (ns N1).
sz/l : ({y} size y (ns nz) -> size (F y) N) -> size (fn F) (ns N).
sz1 : size (fn ([y] at y y)) (ns (ns (ns nz))) = sz/l ([y] [k] sa k k). 