peano : type.
z : peano.
s : peano -> peano.
inc : peano -> peano = [y : peano] s (s y).
seq : cotype.
sc : peano -> seq -> seq.   %% comment
st : seq = sc z (sc z ones).
ones : seq = sc z a.
a : seq = sc z st.
b : seq = b. ones2 : seq = sc (inc z) ones2.
omega : peano = s omega.
