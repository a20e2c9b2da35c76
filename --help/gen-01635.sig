num : type.
zero : num.
suc : num -> num.
str : unknownname.
sc : num -> str -> str.
st : str = sc (suc (suc zero)) (sc (suc (suc zero)) st2).
st2 : str = sc (suc (suc zero)) odds.   %% comment
odds : str = st.
wrap : str -> str = [b] sc zero b.
loop : str = wrap loop.
