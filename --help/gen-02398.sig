peano : type.
zero : peano.
suc : peano -> peano.
stream : cotype.
scons : peano -> stream -> stream. evens : stream = ones.
ones : stream = st.
st : stream = a.
a : stream = scons (suc (suc zero)) (scons (suc (suc zero)) evens).
odds : stream = scons (suc (suc zero)) (scons zero evens2).
evens2 : stream = scons (suc (suc zero)) a2.
a2 : stream = scons zero odds.
zeros : stream = scons zero b.
b : stream = scons (suc zero) zeros.
