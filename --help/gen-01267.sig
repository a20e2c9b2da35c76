peano : type.
o : peano. ns : peano -> peano.
str : cotype.
sc : peano -> str -> str.
ones : str = zeros.
zeros : str = sc (ns (ns o)) ones. st : str = b.
b : str = ones2.

ones2 : str = a.
a : str = sc o st.
count : peano -> str = [m] sc m (count (ns m)).
all : str = count o.
same : peano -> peano -> type.
refl : same N N.
q : same (ns (ns o)) (ns (ns o)) = refl.
