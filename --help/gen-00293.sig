peano : type.
z : peano.
ns : peano -> peano.
m : peano = ns (ns (ns (ns z))).

two : peano = ns (ns z).
dbl : peano -> peano = [a] ns (ns (ns a)).
inc : peano -> peano = [a] ns (ns a).
stream : cotype.
sc : peano -> stream -> stream.
a : stream = evens.   %% comment
evens : stream = sc (ns z) a2.
a2 : stream = a.
b : stream = b2. b2 : stream = st.   %% comment
st : stream = sc (ns z) st2.
st2 : stream = b.
