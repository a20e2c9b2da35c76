nat : type.
z : nat.
succ : nat -> nat.
seq : cotype.
cons : nat -> seq -> seq.
evens : seq = cons (succ z) ones.
ones : seq = evens2.
evens2 : seq = evens.
zeros : seq = st.
st : seq = cons (succ z) ones2.
ones2 : seq = cons (succ z) zeros.
zeros2 : seq = cons (succ z) evens3.
evens3 : seq = ones3. ones3 : seq = odds.
odds : seq = cons z zeros2.
count : nat -> seq = [m] cons m (count (succ m)).
all : seq = count z. 