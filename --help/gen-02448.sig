%% random signature, 21 declarations
peano : type.
o : peano.
suc : peano -> peano. vec : peano -> type.
vn : vec o. vcons : peano -> vec N -> vec (suc N).

xs : vec (suc o) = vcons o vn.
cat : {i : peano} {j : peano} {p : peano} vec i -> vec j -> vec p -> type.
cat/n : cat o N N vn V V.
cat/c : cat M N P V W U -> cat (suc M) N (suc P) (vcons X V) W (vcons X U).
ap : cat (suc o) o (suc o) (vcons (suc o) vn) vn (vcons (suc o) vn) = cat/c cat/n.   %% comment
eql : {m : peano} vec m -> vec m -> type.
eqv/r : {n : peano} {w} eql n w w.

eq1 : eql (suc o) (vcons (suc o) vn) (vcons (suc o) vn) = eqv/r _ _.
str : cotype.
scons : peano -> str -> str.
evens : str = st.
st : str = scons (suc o) (scons (suc o) evens).
from : peano -> str = [m] scons m (from (suc m)).
tl : str -> str = [a] scons o a.
h : str = tl h.
