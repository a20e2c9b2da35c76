%% random signature, 13 declarations
num : type. o : num.
s : num -> num.

seq : cotype.
cons : num -> seq -> seq.
b : seq = a.
a : seq = cons (s (s o)) st.
st : seq = b2.
b2 : seq = b.
b3 : seq = zeros. zeros : seq = cons (s (s o)) b3.
wrap : seq -> seq = [x] cons o x.
h : seq = wrap h.
