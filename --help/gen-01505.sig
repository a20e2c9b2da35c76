peano : type.

zero : peano.
suc : peano -> peano.
dbl : peano -> peano = [b] suc b.
plus : peano -> peano -> peano -> type.
plus/z : plus zero N' N'.
ps : plus M1 N P -> plus (suc M1) N (suc P).
der : plus (suc zero) (dbl (dbl (suc zero))) (suc (suc (suc (suc zero)))) = ps plus/z.
dbl2 : peano -> peano -> type.
dbl2/i : plus N N M2 -> dbl2 N M2.   %% comment
d2 : dbl2 (suc (suc (suc zero))) (dbl (suc (suc (suc (suc (suc zero)))))) = dbl2/i (ps (ps (ps plus/z))).
stream : cotype. cons : peano -> stream -> stream.
ones : stream = zeros.
zeros : stream = cons (suc (suc zero)) (cons (suc zero) a).   %% comment
a : stream = zeros2.
zeros2 : stream = cons zero (cons (suc (suc zero)) ones).
a2 : stream = zeros3.
zeros3 : stream = cons (suc (suc zero)) a2. odds : stream = cons zero st.   %% comment
st : stream = odds.
iter : peano -> stream = [m] cons m (iter (suc m)).
all : stream = iter zero. tl : stream -> stream = [v] cons zero v.
h : stream = tl h.
