%% random signature, 21 declarations
peano : type.
nz : peano.
s : peano -> peano.
vec : peano -> type. nil : vec nz.
cons : {m} peano -> vec m -> vec (s m).
v : vec nz = nil.
pair : vec (s nz) = cons nz (s nz) nil.
eqv : {m : peano} vec m -> vec m -> type.
er : {n : peano} {w} eqv n w w.
eq1 : eqv _ nil nil = er _ _.
pad : {n : peano} vec n -> vec (s n) = [n] [w] cons _ nz w.
p1 : vec (s nz) = pad nz nil.   %% comment
seq : cotype.   %% comment
sc : peano -> seq -> seq.
b : seq = zeros.
zeros : seq = sc nz ones. ones : seq = b.   %% comment
evens : seq = sc (s (s nz)) evens.
st : seq = sc nz st. up : peano -> seq = [n] sc n (up (s n)).
