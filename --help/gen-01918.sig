%% random signature, 9 declarations
peano : type.
o : peano.
succ : peano -> peano.
k : peano = succ (succ (succ (succ o))).   %% comment
one : peano = succ (succ (succ o)).
dbl : peano -> peano = [b] succ b.
f : peano -> peano = [x] x.
h : peano -> peano = [a] f a. h2 : peano -> peano -> peano = [b] [b] h o.

