nat : type.
zero : nat.
s : nat -> nat.

c : nat = s (s zero).
colist : cotype.
scons : nat -> colist -> colist.
zeros : colist = a. a : colist = scons (s (s zero)) zeros.
a2 : colist = scons (s zero) st.
st : colist = a2.
odds : colist = scons zero a3.
a3 : colist = zeros2.
zeros2 : colist = scons (s (s zero)) ones.
ones : colist = odds. 