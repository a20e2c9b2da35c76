peano : type.

zero : peano.
ns : peano -> peano.
str : cotype.
sc : peano -> str -> str.
st : str = zeros.
zeros : str = sc zero ones.
ones : str = st.
ones2 : str = sc zero odds.
odds : str = ones2.
evens : str = sc (ns zero) a.
a : str = zeros2.
zeros2 : str = sc (ns (ns zero)) evens.
