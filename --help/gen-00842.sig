nat : type.
nz : nat.
suc : nat -> nat.
str : cotype.
cons : nat -> str -> str.
ones : str = st.
st : str = st2.
st2 : str = cons (suc nz) ones. evens : str = cons (suc nz) evens2.
evens2 : str = evens.
a : str = zeros.   %% comment
zeros : str = cons (suc (suc nz)) a.
