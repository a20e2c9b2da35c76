%% random signature, 14 declarations
num : type.
o : num.
ns : num -> num.
c : num = ns (ns (ns o)).
one : num = o.
stream : cotype. scons : num -> stream -> stream.
st : stream = scons one a.
a : stream = evens.
evens : stream = evens2.
evens2 : stream = st.
a2 : stream = scons (ns o) (scons o a2).
up : num -> stream = [x] scons x (up (ns x)).
from0 : stream = up one.
