peano : type.
zero : peano. s : peano -> peano.
c : peano = s (s (s zero)).
k : peano = c.
k2 : peano = s zero.
add : peano -> peano = [b] s (s b).
inc : peano -> peano = [w] s (s w).
sum : peano -> peano -> peano -> type.
sum/z : {n : peano} sum zero n n.
ps : {m : peano} {n : peano} {p : peano} sum m n p -> sum (s m) n (s p).
one+one : sum k zero c = ps _ _ _ (ps _ _ _ (ps _ _ _ (sum/z zero))).
double : peano -> peano -> type.
di : sum N N M1 -> double N M1.
db : double (s k2) (s (s (s (s zero)))) = di (ps _ _ _ (ps _ _ _ (sum/z _))).
stream : cotype.
sc : peano -> stream -> stream.
zeros : stream = sc zero evens.
evens : stream = sc (s k2) zeros. a : stream = zeros2.
zeros2 : stream = sc zero a.
eq : peano -> peano -> type.
refl : eq N N.
eq1 : eq (s (s zero)) (s k2) = refl.
q : eq zero zero = refl.
p : peano -> type.
pc : p zero.
pd : p zero = pc.
