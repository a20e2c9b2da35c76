%% random signature, 16 declarations
peano : type.
o : peano.
s : peano -> peano.
m : peano = s (s (s (s o))).
c : peano = m.
inc : peano -> peano = [y] s y.
dbl : peano -> peano = [y] s (s (s y)).
pl : peano -> peano -> peano -> type.
pl/z : {n : peano} pl o n n.
ps : {m : peano} {n : peano} {p : peano} pl m n p -> pl (s m) n (s p).
der : pl (s o) (s (s o)) (dbl o) = ps o (s (s o)) (s (s o)) (pl/z (s (s o))).
pf : pl (s (s (s o))) (dbl o) (dbl (s (s (s o)))) = ps _ _ _ (ps _ _ _ (ps _ _ _ (pl/z _))).
v : peano -> type.
vnil : v o.
cons : peano -> v N -> v (s N).
xs : v o = vnil.
