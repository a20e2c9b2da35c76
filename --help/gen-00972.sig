peano : type.
nz : peano.
s : peano -> peano.
seq : cotype.
cons : peano -> seq -> seq.
st : seq = ones.
ones : seq = cons nz st.
