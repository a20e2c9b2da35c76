peano : type.

zero : peano.
s : peano -> peano.
dbl : peano -> peano = [b] s b.
add : peano -> peano = [x] s (s (dbl x)).
sum : peano -> peano -> peano -> type.
sum_z : sum zero N N.
ps : sum M N P -> sum (s M) N (s P).
d : sum (dbl (s (s zero))) (dbl (dbl zero)) (s (s (s (s (s zero))))) = ps (ps (ps sum_z)).
sum2 : sum zero (s (s (s zero))) (s (s (s zero))) = sum_z.
twice : peano -> peano -> type.
di : sum N N M -> twice N M.
db : twice (dbl (s zero)) (s (s (s (s zero)))) = di (ps (ps sum_z)).
stream : cotype.
cons : peano -> stream -> stream.
st : stream = cons zero (cons (s (s zero)) st).

term : type.
fn : (term -> term) -> term.
ap : term -> term -> term. sz : term -> peano -> type.
sz/ap : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (s N1).
sz/lam : ({y} sz y (s zero) -> sz (F y) N) -> sz (fn F) (s N).
ex_t : term = fn ([v] v).
d2 : sz ex_t (s (s zero)) = sz/lam ([v] [k] k).

idt : term = fn ([y] fn ([w] y)). ex : sz idt (dbl (dbl (s zero))) = sz/lam ([y] [k] sz/lam ([w] [g] k)).
sz1 : sz (fn ([v] v)) (dbl (dbl zero)) = sz/lam ([v] [k] k).
