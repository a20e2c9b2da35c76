peano : type. z : peano.
ns : peano -> peano.
one : peano = ns z.
c : peano = ns one.
inc : peano -> peano = [w] ns w.
add : peano -> peano = [v] ns (ns v). pl : peano -> peano -> peano -> type.
pz : {n} pl z n n.
ps : {m : peano} {n : peano} {p : peano} pl m n p -> pl (ns m) n (ns p).
d : pl z z z = pz z. pf : pl z c (ns one) = pz _.
der : pl z z z = pz z.

double : peano -> peano -> type.
double/i : pl N N M -> double N M.
d2 : double (ns one) (ns (ns (ns (ns z)))) = double/i (ps _ _ _ (ps _ _ _ (pz (ns (ns z))))).
