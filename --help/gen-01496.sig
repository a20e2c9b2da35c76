peano : type.
o : peano.
succ : peano -> peano.
one : peano = succ (succ (succ o)).
one2 : peano = succ o.
plus2 : peano -> peano = [y] succ (succ (succ y)).
add : peano -> peano = [x] succ x.
tag : peano -> type.
mk : {n : peano} tag n.
holds : {y} tag y -> type.
ok1 : holds _ (mk (succ one2)).
color : type.
mk2 : color -> color.
node : color -> color -> color.
