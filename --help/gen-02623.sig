nat : type. zero : nat. succ : nat -> nat.
m : nat = succ zero.
plus2 : nat -> nat = [y] succ (succ (succ y)).
str : cotype.
cons : nat -> str -> str.
st : str = odds.
odds : str = cons (succ zero) evens.
evens : str = st2.
st2 : str = st.
wrap : str -> str = [y] cons zero y.
h : str = wrap h. omega : nat = succ omega.
