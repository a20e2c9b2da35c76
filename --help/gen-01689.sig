peano : type.
o : peano.
s : peano -> peano.

k : peano = s (s (s o)).
k2 : peano = o.
inc : peano -> peano = [v] s (s v).
eq : peano -> peano -> type.
refl : {n : peano} eq n n. e : eq (s (s (s k2))) k = refl _.
pf : eq (s o) k = refl _.
q : eq k2 o = refl o.
