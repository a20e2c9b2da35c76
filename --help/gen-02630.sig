%% random signature, 17 declarations
peano : type.
o : peano.
ns : peano -> peano.
add : peano -> peano = [w] ns (ns (ns w)).
seq : cotype.
scons : peano -> seq -> seq.
st : seq = scons (ns o) st.
evens : seq = scons (ns o) (scons (ns o) evens2).
evens2 : seq = evens.
up : peano -> seq = [m] scons m (up (ns m)).
id : peano -> peano -> type.
refl : id N N. eq1 : id (ns o) (ns o) = refl.
lab : peano -> type.
lbl : {x} l;ab x.

use : {m} lab m -> type.
hd : use _ (lbl (add o)).
