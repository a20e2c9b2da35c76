num : type.
nz : num.
s : num -> num.
c : num = s nz.
one : num = s nz.
inc : num -> num = [b] s (s (s b)).
stream : cotype.
scons : num -> stream -> stream.
ones : stream = b.
b : stream = st.
st : stream = st2.
st2 : stream = scons nz ones.
odds : stream = a.
a : stream = scons one odds.
b2 : stream = scons (s (s nz)) b3.
b3 : stream = a2.
a2 : stream = b2.
