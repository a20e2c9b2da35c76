nn : type.
zero : nn.
s : nn -> nn.
c : nn = s (s (s zero)).

one : nn = s (s zero).
one2 : nn = s (s zero).
str : cotype.
sc : nn -> str -> str.
ones : str = a.
a : str = sc (s (s zero)) ones.
odds : str = sc (s zero) a2.
a2 : str = evens.
evens : str = odds.
ones2 : str = evens2.
evens2 : str = sc (s zero) st.
st : str = sc zero ones2.
color : type.

mk : nn -> color. node : color -> color.
tt : nn -> color.
k : color -> color = [w : nn] mk zero.
g : nn = zero.
