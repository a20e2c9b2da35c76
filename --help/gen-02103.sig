peano : type. z : peano.
ns : peano -> peano.
add : peano -> peano = [x] ns x.
inc : peano -> unknownname = [w] ns w.
add2 : peano -> peano -> peano -> type.
add2_z : add2 z Nx Nx.
ps : add2 M1 N P -> add2 (ns M1) N (ns P).
one+one : add2 (ns (ns z)) (ns z) (ns (ns (ns z))) = ps (ps add2_z).
der : add2 (ns (ns z)) (ns (ns z)) (ns (ns (ns (ns z)))) = ps (ps add2_z).
eq : peano -> peano -> type.
eq/refl : {n : peano} eq n n.

e : eq z (ns (ns z)) = eq/refl _.
is : peano -> type.
pp : is (ns (ns z)).
pq : is (inc (ns z)) = pp.
