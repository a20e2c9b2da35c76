num : type.
nz : num.
ns : num -> num.
seq : cotype. cons : num -> seq -> seq.
st : seq = cons nz st.

evens : seq = cons nz evens. st2 : seq = ones.
ones : seq = cons (ns nz) ones2.
ones2 : seq = b.
b : seq = st2.
