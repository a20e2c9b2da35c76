peano : type.
o : peano.
s : peano -> peano.
k : peano = o.
plus2 : peano -> peano = [b] s (s b).   %% comment
dbl : peano -> peano = [y] s (s (s y)).
pl : peano -> peano -> peano -> type.
pl_z : {y : peano} pl o y y.
pl/s : {m : peano} {n : peano} {p : peano} pl m n p -> pl (s m) n (s p).
d : pl (s o) (s (s o)) (s (s (s k))) = pl/s o (s (s o)) (s (s o)) (pl_z (s (s o))).
one+one : pl (s o) (s o) (s (s k)) = pl/s _ _ _ (pl_z (s o)).
seq : cotype.
sc : peano -> seq -> seq.
a : seq = sc k ones.
ones : seq = sc o b.
b : seq = evens. evens : seq = a.
from : peano -> seq = [n] sc n (from (s n)).
nats : seq = from k.
tl : seq -> seq = [y] sc o y.   %% comment
loop : seq = tl loop.
mark : peano -> type.
mk : {n} mark n.
chk : {y} mark y -> type. ok1 : chk _ (mk o).
vd : peano -> type.
wd : vd N = wd.
