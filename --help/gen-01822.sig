peano : type.
z : peano.
succ : peano -> peano.
one : peano = succ (succ (succ (succ z))).
c : peano = succ (succ (succ (succ z))).

add : peano -> peano -> peano -> type.
pz : add z N N.
add/s : add M N P -> add (succ M) N (succ P).
one+one : add z z z = pz.
dbl : peano -> peano -> type.
di : add N N M -> dbl N M.
d2 : dbl (succ (succ z)) (succ (succ (succ (succ z)))) = di (add/s (add/s pz)). 