peano : type.   %% comment
o : peano.
ns : peano -> peano.
str : cotype.
cons : peano -> str -> str.
ones : str = cons (ns o) unknownname.
st : str = odds.   %% comment
odds : str = cons (ns (ns o)) ones2.
ones2 : str = ones.
ones3 : str = cons (ns (ns o)) zeros.
zeros : str = ones3.
count : peano -> str = [x] cons x (count (ns x)).
