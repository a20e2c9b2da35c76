%% random signature, 16 declarations
peano : type. zero : peano.
s : peano -> peano.
pl : peano -> peano -> peano -> type.
pl/z : {y : peano} pl zero y y.
pl/s : {m : peano} {n : peano} {p : peano} pl m n p -> pl (s m) n (s p).
sum : pl (s zero) zero (s zero) = pl/s zero zero zero (pl/z zero). sum2 : pl (s zero) (s (s zero)) (s (s (s zero))) = pl/s _ _ _ (pl/z _).

pl/z : {y : peano} pl zero y y.
pf : pl (s (s zero)) (s (s (s zero))) (s (s (s (s (s zero))))) = pl/s (s zero) (s (s (s zero))) (s (s (s (s zero)))) (pl/s _ _ _ (pl/z _)).
double : peano -> peano -> type.
double/i : pl N N M -> double N M.
d2 : double (s (s (s zero))) (s (s (s (s (s (s zero)))))) = double/i (pl/s _ _ _ (pl/s (s zero) (s (s (s zero))) (s (s (s (s zero)))) (pl/s _ _ _ (pl/z (s (s (s zero))))))).
str : cotype.
sc : peano -> str -> str.
ones : str = sc zero (sc zero ones).
