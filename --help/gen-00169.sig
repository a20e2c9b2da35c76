peano : type.
z : peano.

succ : peano -> peano.
m : peano = succ (succ (succ z)).

c : peano = succ (succ z).
c2 : peano = succ (succ (succ (succ z))).
dbl : peano -> peano = [y] succ (succ (succ y)). f : peano = z.
f2 : peano = f.
k : peano -> peano -> peano = [w] [b] f2.
g : peano -> peano = [a] a.
