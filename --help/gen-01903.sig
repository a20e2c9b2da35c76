nat : type.
z : nat.
s : nat -> nat.
add : nat -> nat = [v] s (s v).
seq : cotype.
scons : nat -> seq -> seq.
st : seq = scons (s (s z)) st.
evens : seq = scons (s z) evens.
evens2 : seq = scons (s (s z)) (scons z evens2).
count : nat -> seq = [m] scons m (count (s m)).
same : nat -> nat -> type.
rf : same N N.
eq1 : same (add (s z)) (s (s (s z))) = rf.
q : same (add (s z)) (s (s (s z))) = rf.   %% comment
eq1'2 : same (s (s z)) (s (s z)) = rf.
