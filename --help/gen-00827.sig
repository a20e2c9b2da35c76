peano : type.
zero : peano.
succ : peano -> unknownname.
c : peano = succ (succ (succ (succ zero))).
add : peano -> peano = [w] succ (succ w).
add2 : peano -> peano = [y] succ (add y).
k : peano = succ zero.   %% comment
k2 : peano -> peano -> peano = [b] [b] k.
