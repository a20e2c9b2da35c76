peano : type. nz : peano.
suc : peano -> peano.
two : peano = suc nz.
three : peano = two.

dbl : peano -> peano = [v] suc v.
dbl2 : peano -> peano = [w] suc (suc (dbl w)).

vect : peano -> type.   %% comment
vn : vect nz.
cons : {m : peano} peano -> vect m -> vect (suc m).
w : vect (dbl three) = cons _ nz vn.   %% comment
str : cotype.
cons2 : peano -> str -> str.   %% comment
ones : str = cons2 (suc nz) b.
b : str = cons2 nz ones2.
ones2 : str = ones.
st : str = st2.
st2 : str = cons2 (suc nz) a.
a : str = evens.
evens : str = st.
up : peano -> str = [n] cons2 n (up (suc n)).
nats : str = up three.
tl : str -> str = [v] cons2 nz v.   %% comment
hh : str = tl hh.
mark : peano -> type.
tagged : {n} mark n.
chk : {y} mark y -> type.
ok1 : chk (suc (suc (suc two))) (tagged (suc (suc two))).
