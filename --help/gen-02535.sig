%% random signature, 19 declarations
nn : type.
nz : nn.
succ : nn -> nn. f : nn -> nn = [a] succ (succ (succ a)).
plus2 : nn -> nn = [a] succ a.
str : cotype.
scons : nn -> str -> str.
odds : str = scons (succ (succ nz)) evens.
evens : str = unknownname.
evens2 : str = scons nz evens3.
evens3 : str = evens2.
zeros : str = scons (succ nz) zeros.
exp : type.
fn : (exp -> exp) -> exp.
apply : exp -> exp -> exp.
size : exp -> nn -> type.
sa : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (succ N1).
sz/l : ({x : exp} size x (succ nz) -> size (F x) N) -> size (fn F) (succ N).
sz1 : size (fn ([v] apply (fn ([q] q)) v)) (f (plus2 nz)) = sz/l ([v] [h] sa (sz/l ([q] [g] g)) h).
