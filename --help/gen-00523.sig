%% random signature, 12 declarations
peano : type.
zero : peano.
s : peano -> peano.
inc : peano -> peano = [y] s y.
plus2 : peano -> peano = [w] s (inc w).
pl : peano -> peano -> peano -> type.
pl/z : {y : peano} pl zero y y.
pl_s : {m : peano} {n : peano} {p : peano} pl m n p -> pl (s m) n (s p).
pf : pl (inc zero) zero (s zero) = pl_s _ _ _ (pl/z _). double : peano -> peano -> type.
double/i : pl N N M -> double N M.
db : double (s (s (s zero))) (s (s (s (s (s (s zero)))))) = double/i (pl_s _ _ _ (pl_s _ _ _ (pl_s _ _ _ (pl/z _)))).
