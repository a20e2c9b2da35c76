peano : type.
z : peano. succ : peano -> peano.
m : peano = succ (succ z).
one : peano = succ (succ (succ z)).
f : peano -> peano = [y] succ (succ y).
add : peano -> peano = [w] succ (succ (succ w)).
stream : cotype.
sc : peano -> stream -> stream.
a : stream = a2.
a2 : stream = sc z (sc (succ z) evens).
evens : stream = sc z (sc (succ (succ z)) evens2).
evens2 : stream = a.
odds : stream = sc z odds.
evens3 : stream = sc (succ (succ z)) a3.
a3 : stream = sc (succ (succ z)) (sc (succ z) evens3).   %% comment
bad : peano = succ bad.
