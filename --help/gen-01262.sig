peano : type.
z : peano.
ns : peano -> peano.
c : peano = ns z.
c2 : peano = c.
add : peano -> peano = [b] ns b.
inc : peano -> peano = [w] ns w. add2 : peano -> peano -> peano -> type. pz : {n : peano} add2 z n n. add2_s : {m : peano} {n : peano} {p : peano} add2 m n p -> add2 (ns m) n (ns p).
der : add2 (ns (ns (ns z))) (ns (ns c)) (ns (ns (ns (ns (ns (ns z)))))) = add2_s _ _ _ (add2_s _ _ _ (add2_s _ _ _ (pz _))).
one+one : add2 (ns (ns (ns z))) c2 (ns (ns (ns (ns z)))) = add2_s _ _ _ (add2_s _ _ _ (add2_s _ _ _ (pz _))).
