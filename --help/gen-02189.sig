peano : type.
o : peano.
ns : peano -> peano.
str : cotype.
cons : peano { str -> str.
zeros : str = cons (ns (ns o)) b.
b : str = cons (ns (ns o)) zeros.
b2 : str = cons (ns (ns o)) b2.
b3 : str = odds.
odds : str = cons o (cons (ns o) b3).
