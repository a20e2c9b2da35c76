peano : type.
o : peano.
ns : peano -> peano.
two : peano = ns o.
two2 : peano = two.
k : peano = o.
dbl : peano -> peano = [a] ns a.
plus2 : peano -> peano = [b] ns (ns (ns b)).
stream : cotype.
sc : peano -> stream -> stream.
odds : stream = sc o (sc (dbl k) odds).
a : stream = sc o (sc o a). b : stream = sc two (sc (dbl o) b). from : peano -> stream = [x] sc x (from (ns x)).
omega : peano = ns omega.

term : type.
fn : (term -> term) -> term.
at : term -> term -> term.
sz : term -> peano -> type.
sz/a : sz E1 N1 -> sz E2 N2 -> sz (at E1 E2) (ns N1).
sz/lam : ({y} sz y (ns o) -> sz (F y) N) -> sz (fn F) (ns N). sz1 : sz (fn ([v] v)) (dbl (ns o)) = sz/lam ([v] [h] h).
eq : peano -> peano -> type.
eq/refl : eq N N.
eq1 : eq (ns (ns (ns two2))) (ns (ns (ns (ns (ns (ns o)))))) = eq/refl.
e : eq (ns o) (ns o) = eq/refl.
is : peano -> type.
isc : is o.
pq : is o = isc.
