num : type.
z : num.
s : num -> num.
pl : num -> num -> num -> type.
pl/z : pl z N N.
pl/s : pl M N Px -> pl (s M) N (s Px).
pf : pl (s z) (s (s (s z))) (s (s (s (s z)))) = pl/s pl/z.
one+one : pl (s (s (s z))) (s (s (s z))) (s (s (s (s (s (s z)))))) = pl/s (pl/s (pl/s pl/z)).
one+one2 : pl (s (s z)) (s z) (s (s (s z))) = pl/s (pl/s pl/z).
double : num -> num -> type.
di : pl N N M' -> double N M'.
db : double z z = di pl/z.
colist : cotype.
scons : num -> colist -> colist.
st : colist = scons (s z) b.
b : colist = st.
zeros : colist = odds.
odds : colist = scons z zeros.
iter : num -> colist = [n] scons n (iter (s n)).
wrap : colist -> colist = [x] scons z x.

loop : colist = wrap loop.

lab : num -> type.
tagged : {n : num} lab n.
use : {m} lab m -> type.
hd : use _ (tagged (s (s (s z)))).
