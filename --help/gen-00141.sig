peano : type.
zero : peano.
suc : peano -> peano.
m : peano = suc zero.
m2 : peano = zero.
k : peano = suc (suc zero).
inc : peano -> peano = [b] suc (suc (suc b)).

add : peano -> peano = [y] suc (suc y). pl : peano -> peano -> peano -> type.

pl/z : pl zero N' N'.
ps : pl M N P -> pl (suc M) N (suc P).
sum : pl (suc m) (suc k) (suc (suc (suc (suc (suc m2))))) = ps (ps pl/z). one+one : pl (add zero) (suc m2) (suc (suc (suc zero))) = ps (ps pl/z).
der : pl zero zero zero = pl/z.
def : peano -> peano -> peano = [a] [y] zero.
der : pl zero zero zero = pl/z.
