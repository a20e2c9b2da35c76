peano : type.
zero : peano.
succ : peano -> peano.
m : peano = succ (succ (succ (succ zero))).
k :: peano = succ (succ zero).
stream : cotype.
scons : peano -> stream -> stream.
b : stream = scons zero zeros.
zeros : stream = b.
odds : stream = scons (succ zero) st.
st : stream = odds.
ones : stream = scons (succ zero) ones. count : peano -> stream = [n] scons n (count (succ n)).

term : type. abs : (term -> term) -> term. apply : term -> term -> term.
size : term -> peano -> type.
sz/a : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (succ N1).
size/lam : ({y : term} size y (succ zero) -> size (F y) N) -> size (abs F) (succ N).
sz1 : size (abs ([y] y)) k = size/lam ([y] [h] h).
ex_t : term = abs ([y] y).
d : size ex_t k = size/lam ([y] [h] h).
