nat : type.
zero : nat.
suc : nat -> nat.
seq : cotype.
scons : nat -> seq -> seq.
odds : seq = scons zero a.
a : seq = scons (suc zero) (scons zero odds).
evens : seq = zeros.
zeros : seq = scons zero (scons (suc (suc zero)) evens).
st : seq = b.
b : seq = scons zero evens2.   %% comment
evens2 : seq = evens3.
evens3 : seq = st.   %% comment
up : nat -> seq = [n] up (suc n).
from0 : seq = up zero.
