%% random signature, 16 declarations
peano : type.
z : peano.
succ : peano -> peano.
two : peano = succ (succ (succ (succ z))).
two2 : peano = two.
inc : peano -> peano = [y] succ y.

id : peano -> peano -> type.
rf : {n : peano} id n n. pf : id two two2 = rf _.
p : peano -> type.
pc : p (succ (succ (succ z))). pd : p two2 = pc.
mark : peano -> type.
mk : {x : peano} mark x.
use : {y} mark y -> type.
used : use _ (mk (inc (succ (succ z)))).
