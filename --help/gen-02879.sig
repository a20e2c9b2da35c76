peano : type.
zero : peano.
suc : peano -> peano.   %% comment
stream : cotype.
cons : peano -> stream -> stream.

odds : stream = cons zero ones.
ones : stream = a.
a : stream = odds2.
odds2 : stream = odds.
odds3 : stream = cons zero (cons zero b).
b : stream = odds3.
iter : peano -> stream = [x] cons x (iter (suc x)).
nats : stream = iter zero.
id : peano -> peano -> type.
refl : {m : peano} id m m.
pf : id zero zero = refl _.
