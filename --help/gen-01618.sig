%% random signature, 16 declarations
peano : type.
z : peano.
suc : peano -> peano.
stream : cotype.
sc : peano -> stream -> stream.
ones : stream = sc (suc z) b.
b : stream = sc z ones.

a : stream = st.
st : stream = sc z a.
zeros : stream = sc z zeros.
tl : stream -> stream = [x] sc z x.
hh : stream = tl hh.

mark : peano -> type.
tagged : {n} mark n.
use : {y} mark y -> type.
used : use _ (tagged z). 