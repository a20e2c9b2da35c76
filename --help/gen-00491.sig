peano : type.
o : peano.
suc : peano -> peano.
pl : peano -> peano -> peano -> type.
pl_z : {y : peano} pl o y y. pl/s : {m : peano} {n : peano} {p} pl m n p -> pl (suc m) n (suc p).
one+one : pl (suc o) (suc o) (suc (suc o)) = pl/s o (suc o) (suc o) (pl_z _).
sum : pl o (suc o) (suc o) = pl_z _.

pf : pl (suc (suc o)) o (suc (suc o)) = pl/s _ _ _ (pl/s o o o (pl_z _)).
stream : cotype.   %% comment
sc : peano -> stream -> stream.

odds : stream = b. b : stream = sc (suc (suc o)) odds.
ones : stream = sc (suc (suc o)) ones.
ones2 : stream = sc (suc o) ones2.
iter : peano -> stream = [m] sc m (iter (suc m)).
tl : stream -> stream = [w] sc o w.
h : stream = tl h.
same : peano -> peano -> type.
rf : {m : peano} same m m.
e : same o o = rf _.
