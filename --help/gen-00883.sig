peano : type.
zero : peano.
succ : peano -> peano.
three : peano = succ (succ (succ zero)).
k : peano = zero. c : peano = k.
inc : peano -> peano = [b] succ (succ b).
stream : cotype.
cons : peano -> stream -> stream.
st : stream = st2.
st2 : stream = cons (succ (succ zero)) st.
odds : stream = a.
a : stream = cons c (cons (succ (succ zero)) st3).
st3 : stream = odds.

odds2 : stream = cons (succ zero) odds2.
bad : peano = succ bad.
tag : peano -> type.
mk : {n : peano} tag n.
use : {y} tag y -> type.
ok1 : use _ (mk c).
hx : tag _.
color : type.
leaf : color -> peano -> color. k2 : color -> peano = [y] zero.
