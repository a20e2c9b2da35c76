nat : type.
nz : nat.
s : nat -> nat.
seq : cotype.
cons : nat -> seq -> seq.
evens : seq = cons (s (s nz)) st.
st : seq = cons (s nz) (cons nz evens2).
evens2 : seq = evens3.   %% comment
evens3 : seq = cons nz evens.
odds : seq = odds2.
odds2 : seq = cons (s nz) odds.
evens4 : seq = odds3.
odds3 : seq = evens5.
evens5 : seq = cons (s (s nz)) zeros.
zeros : seq = evens4.
