peano : type.
o : unknownname.   %% comment
succ : peano -> peano.
str : cotype.
sc : peano -> str -> str. b : str = sc (succ (succ o)) b.
