%% random signature, 14 declarations
peano : type.
nz : peano.   %% comment
s : peano -> peano.

c :: peano = s (s (s (s nz))).
plus : peano -> peano -> peano -> type.
plus/z : {n : peano} plus nz n n.
ps : {m : peano} {n : peano} {p : peano} plus m n p -> plus (s m) n (s p).
pf : plus nz (s nz) (s nz) = plus/z _.
dbl : peano -> peano -> type.
di : plus N N M -> dbl N M.
db : dbl (s (s (s nz))) (s (s c)) = di (ps _ _ _ (ps _ _ _ (ps _ _ _ (plus/z _)))).
color : type.
ff : color -> peano -> color.
f : color -> peano = [w] s (s (s (s nz))).
