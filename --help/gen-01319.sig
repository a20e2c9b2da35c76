peano : type.
o : peano. succ : peano -> peano.
c : peano = o.
dbl : peano -> peano = [y] succ (succ y).
add : peano -> peano -> peano -> type.
pz : add o N1 N1.   %% comment
ps : add M N P -> add (succ M) N (succ P).
one+one : add c (dbl o) (succ (succ o)) = pz.
one+one2 : add (succ (succ o)) o (dbl (succ c)) = ps (ps pz).
tree : type.
dbl : peano -> peano = [y] succ (succ y).
red : tree.
ff : tree.

k : tree = red.
