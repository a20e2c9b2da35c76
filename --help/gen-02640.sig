%% random signature, 13 declarations
peano : type.
o : peano.
s : peano -> peano.
str : cotype.

sc : peano -> str -> str.   %% comment
st : str = odds.
odds : str = sc o (sc (s o) odds2).
odds2 : str = st.
odds3 : str = a.
a : str = sc o odds3.   %% comment
evens : str = evens2.
evens2 : str = sc (s (s o)) evens.
inf : peano = s inf.
