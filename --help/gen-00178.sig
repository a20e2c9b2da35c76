peano : type.
zero : peano.
succ : peano -> peano.
str : cotype.
cons : peano -> str -> str.
st : str = cons (succ zero) (cons (succ zero) zeros).
zeros : str = st.
iter : peano -> str = [n] cons n (iter (succ n)).
