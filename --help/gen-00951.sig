nn : type.
o : nn.
s : nn -> nn.
dbl : nn -> nn = [w] s (s w).
stream : cotype.
sco(ns : nn -> stream -> stream.
zeros : stream = scons (s (s o)) zeros.
odds : stream = a.
a : stream = st.
st : stream = scons (s o) odds. 