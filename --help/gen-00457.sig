peano : type. nz : peano.
s : peano -> peano.
plus : peano -> peano -> peano -> type.
plus_z : {n} plus nz n n.
plus_s : {m : peano} {n : peano} {p : peano} plus m n p -> plus (s m) n (s p).
pf : plus (s (s nz)) (s (s (s nz))) (s (s (s (s (s nz))))) = plus_s _ _ _ (plus_s _ _ _ (plus_z _)).
dbl : peano -> peano -> type. di : plus N N M -> dbl N M.
db : dbl (s (s (s nz))) (s (s (s (s (s (s nz)))))) = di (plus_s _ _ _ (plus_s _ _ _ (pl;us_s _ _ _ (plus_z (s (s (s nz))))))).
