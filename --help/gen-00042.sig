peano : type.
z : peano.
ns : peano -> peano.
str : cotype.
sc : peano -> str -> str.
zeros : str = st.
st : str = sc (ns (ns z)) (sc (ns (ns z)) zeros).
ones : str = sc z ones.
up : peano -> str = [m] sc m (up (ns m)).
omega : peano = ns omega.
