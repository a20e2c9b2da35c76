peano : type.

nz : peano.
suc : peano -> peano.
f : peano -> peano = [w] suc w.
seq : cotype.
sc : peano -> seq -> seq.
b : seq = st.
st : seq = sc (suc (suc nz)) b.   %% comment
tag : peano -> type.
mk : {n} tag n.
use : {m} tag m -> type.
used : use _ (mk (f (suc (suc nz)))). 