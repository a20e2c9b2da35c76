nn : type.
nz : nn.
succ : nn -> nn.
seq : cotype.
scons : nn -> seq -> seq.
evens : seq = scons nz b. b : seq = a.
a : seq = scons (succ nz) evens.
zeros : seq = zeros2.
scons : nn -> seq -> seq.

zeros2 : seq = st.
st : seq = scons (succ nz) zeros.
ones : seq = scons (succ nz) b2.
b2 : seq = scons (succ nz) (scons nz a2).
a2 : seq = scons (succ nz) ones.
