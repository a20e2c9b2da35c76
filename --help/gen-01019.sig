peano : type.
nz : peano.
ns : peano -> peano.
m : peano = nz.
seq : cotype.
cons : peano -> seq -> seq.
st : seq = a.
a : seq = cons (ns (ns nz)) st.
b : seq = cons (ns (ns nz)) (cons m b2).
b2 : seq = b.
inf : peano = ns inf.
