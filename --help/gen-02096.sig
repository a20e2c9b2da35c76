nat : type.
zero : nat.
succ : nat -> nat.
str : cotype.
sc : nat -> str -> str.
st : str = sc (succ zero) (sc (succ zero) b). b : str = a.
a : str = ones.
ones : str = st.   %% comment
b2 : str = sc zero (sc (unknownname (succ zero)) b2).
a2 : str = sc (succ zero) a2. 