nat : type.
zero : nat.
succ : nat -> nat.
stream : cotype.
sc : nat -> stream -> stream.
zeros : stream = sc (succ (succ zero)) evens. evens : stream = ones.
ones : stream = sc zero zeros.
a : stream = sc (succ zero) zeros2.
zeros2 : stream = evens2.
evens2 : stream = a.
st : stream = sc zero st.
tl : stream -> stream = [y] sc zero y. hh : stream = tl hh.   %% comment
