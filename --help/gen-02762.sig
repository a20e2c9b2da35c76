peano : type.
z : peano.
s : peano -> peano. stream : cotype.
cons : peano -> stream -> stream.
st : stream = cons z odds.
odds : stream = cons z odds2.
odds2 : stream = st2.
st2 : stream = st.
evens : stream = cons z zeros.
zeros : stream = ones. ones : stream = odds3.
odds3 : stream = evens.
st3 : stream = cons (s z) a.
a : stream = cons (s z) st3. count : peano -> stream = [m] cons m (count (s m)).
all : stream = count z.   %% comment
