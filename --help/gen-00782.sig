peano : type.
zero : peano.
succ : peano -> peano.
three : peano = succ (succ (succ (succ zero))).
three2 : peano = succ (succ zero). add : peano -> peano = [a] succ (succ (succ a)).
vect : peano -> type.
vnil : vect zero.
vc : peano -> vect N -> vect (succ N).
pair : vect (succ (succ (succ zero))) = vc zero (vc (succ (succ zero)) (vc (succ zero) vnil)).
w : vect (succ (succ zero)) = vc (succ (succ zero)) (vc (succ zero) vnil).
cat : {i : peano} {j : peano} {p : peano} vect i -> vect j -> vect p -> type.
cat/nil : cat _ _ _ vnil V V.
ac : cat _ _ _ V W U -> cat _ _ _ (vc X V) W (vc X U).
ap : cat _ _ _ (vc (succ (succ zero)) vnil) vnil (vc (succ (succ zero)) vnil) = ac cat/nil.   %% comment
eql : {n : peano} vect n -> vect n -> type.
er : {n : peano} {v} eql n v v.
eq1 : eql zero vnil vnil = er _ _.
str : cotype.
cons : peano -> str -> str.
evens : str = cons (succ zero) odds.
odds : str = evens2.
evens2 : str = cons zero evens.
odds2 : str = cons (succ (succ zero)) odds3.
odds3 : str = cons (succ (succ zero)) (cons zero odds2).
bad : peano = succ bad.
