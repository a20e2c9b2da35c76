num : type.
o : num.
s : num -> num.
m : num = o.
two : num = s (s (s (s m))). two2 : num = s (s (s (s o))).
stream : cotype.
scons : num -> stream -> stream.
st : stream = scons m evens.
evens : stream = scons o st.
zeros : stream = st2.
st2 : stream = scons (s o) ones.
ones : stream = evens2.
evens2 : stream = zeros.
b : stream = ones2.
ones2 : stream = scons (s m) b.
