nn : type.
nz : nn.
s : nn -> nn.
two : nn = s nz.
add : nn -> nn = [v] s v.
f : nn -> nn = [w] s (s (s w)).   %% comment
pl : nn -> nn -> nn -> type.
pl/z : {y} pl nz y y.
pl_s : {m : nn} {n : nn} {p : nn} pl m n p -> pl (s m) n (s p).
one+one : pl (s (s nz)) (add nz) (s (s (s nz))) = pl_s _ _ _ (pl_s _ _ _ (pl/z _)).
pf : pl (add (s (s nz))) (s two) (s (s (s (s two)))) = pl_s _ _ _ (pl_s (s nz) (s (s nz)) (s (s (s nz))) (pl_s _ _ _ (pl/z (s (s nz))))).
d : pl (f nz) two (s (s (s (s nz)))) = pl_s (s (s nz)) (s nz) (s (s (s nz))) (pl_s _ _ _ (pl_s nz (s nz) (s nz) (pl/z _))).
eq : nn -> nn -> type. refl : eq N N.
q : eq nz two = refl.
