nn : type.
z : nn.
suc : nn -> nn.
c : nn = suc (suc (suc (suc z))).
add : nn -> nn = [y] suc y.
stream : cotype.
scons : nn -> stream -> stream.
b : stream = st.
st : stream = a.
a : stream = scons (suc z) b2.
b2 : stream = scons z (scons (suc z) b).
count : nn -> stream = [n] scons n (count (suc n)).
nats : stream = count c.
c : nn = suc (suc (suc (suc z))).
