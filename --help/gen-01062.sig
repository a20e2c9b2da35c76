nat : type.
nz : nat.
s : nat -> nat.
one : nat = nz.

plus2 : nat -> nat = [y] s y.
seq : cotype.
scons : nat -> seq -> seq.

odds : seq = scons (s one) evens.
evens : seq = odds.
odds2 : seq = scons nz b.
b :: seq = scons (s one) st.
st : seq = odds2.
same : nat -> nat -> type.
refl : {m : nat} same m m.
e : same (s (s (s one))) (s (s (s nz))) = refl _. is : nat -> type.
isc : is (s one).
isd : is (plus2 nz) = isc.
