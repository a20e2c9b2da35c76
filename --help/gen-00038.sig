nat : type.
z : nat. suc : nat -> nat. seq : cotype.
scons : nat -> seq -> seq.
odds : seq = scons z odds.
odds2 : seq = b.
b : seq = scons (suc (suc z)) odds2.
zeros : seq = scons (suc (suc z)) odds3.
odds3 : seq = st.
st : seq = scons (suc (suc z)) zeros.

bad : nat = suc bad.
