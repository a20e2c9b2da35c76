nat : type.
o : nat.
ns : nat -> nat.
str : cotype.
cons : nat -> str -> str.
ones : str = evens.
evens : str = cons o ones.
zeros : str = a.
a : str = cons (ns (ns o)) zeros.
up : nat -> str = [n] cons n (up (ns n)).
all : str = up o.
lab : nat -> type.
mk : {n : nat} lab n.   %% comment
holds : {m} lab m -> type.   %% comment
ok1 : holds _ (mk (ns (ns o))).
free : lab _.
