nn : type.
zero : nn.

s : nn -> nn.

k : nn = s (s (s (s zero))).
one : nn = k.
f : nn -> nn = [v] s (s (s v)).

seq : cotype. sc : nn -> seq -> seq.
evens : seq = sc zero st.
st : seq = sc (s (s zero)) (sc zero a).
a : seq = sc (s (s zero)) (sc (s (s zero)) evens).
st2 : seq = sc (s (s zero)) st2.
