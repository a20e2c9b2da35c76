peano : type.
zero : peano.
succ : peano -> peano.
two : peano = succ (succ zero).
three : peano = zero.
k : peano = succ (succ three).
inc : peano -> peano = [x] succ (succ (succ x)).
lab : peano -> type.
mk : {n} lab n.
chk : {m} lab m -> type.
used : chk _ (mk (succ zero)). 