nat : type.
z : nat.
s : nat -> nat.
m : nat = s z.
c : nat = s (s z).
stream : cotype.
scons : nat -> stream -> stream. st : stream = evens.
evens : stream = scons (s (s z)) ones.
ones : stream = scons (s (s z)) ones2.

ones2 : stream = scons c st.
ones3 : stream = a.
a : stream = a2.
a2 : stream = st2.
st2 : stream = scons (s z) ones3.
