peano : type.
zero : peano.
s : peano -> peano.
three : peano = s zero.
colist : cotype.

cons : peano -> colist -> colist.
zeros : colist = b.
b : colist = cons (s three) a.
a : colist = cons zero zeros.
count : peano -> colist = [n] cons n (count (s n)). from0 : colist = count three.
term : type.

lam : (term -> term) -> term.
apply : term -> term -> term.

size : term -> peano -> type.
size/ap : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (s N1).
size/lam : ({x : term} size x (s zero) -> size (F x) N) -> size (lam F) (s N).
sz1 : size (lam ([y] apply (lam ([q] q)) y)) (s (s (s (s zero)))) = size/lam ([y] [k] size/ap (size/lam ([q] [g] g)) k).
ex_t : term = lam ([v] lam ([w] v)).
sz1'2 : size ex_t (s (s (s zero))) = size/lam ([v] [k] size/lam ([w] [g] k)).
d : size (lam ([y] apply (lam ([q] q)) y)) (s (s (s (s zero)))) = size/lam ([y] [k] size/ap (size/lam ([q] [g] g)) k).
