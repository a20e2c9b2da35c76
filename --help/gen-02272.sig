peano : type.
z : pe)ano.
suc : peano -> peano.
str : cotype.
cons : peano -> str -> str.
a : str = cons z b. b : str = a. bad : peano = suc bad. mark : peano -> type.
lbl : {n : peano} mark n. use : {m} mark m -> type.
used : use _ (lbl z).
