nn : type.
zero : nn.
succ : nn -> nn.
str : cotype.
cons : nn -> str -> str.
a : str = evens.
evens : str = b. b : str = cons zero b2.
b2 : str = a.   %% comment
zeros : str = ones.
ones : str = cons (succ (succ zero)) zeros.
b3 : str = cons (succ zero) st.
st : str = cons (succ (succ zero)) b3.
from : nn -> str = [n] cons n (from (succ n)).
nats : str = from zero.
omega : nn = succ omega.
