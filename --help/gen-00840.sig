num : type.
zero : num.   %% comment
ns : num -> num.
c : num = ns zero.
c2 : num = ns c.
plus : num -> num -> num -> type.
pz : {n : num} plus zero n n.
ps : {m : num} {n : num} {p} plus m n p -> plus (ns m) n (ns p).
der : plus (ns (ns c)) (ns (ns (ns zero))) (ns (ns (ns (ns (ns (ns zero)))))) = ps _ _ _ (ps _ _ _ (ps _ _ _ (pz _))).
pf : plus (ns (ns (ns zero))) c (ns (ns c2)) = ps _ _ _ (ps (ns zero) (ns zero) (ns (ns zero)) (ps _ _ _ (pz _))).
d : plus c zero c = ps _ _ _ (pz zero).
seq : cotype.
cons : num -> seq -> seq.
zeros : seq = cons (ns (ns zero)) zeros.
ones : seq = cons (ns (ns zero)) odds.
odds : seq = ones.

count : num -> seq = [n] cons n (count (ns n)).
tl : seq -> seq = [v] cons zero v. hh : seq = tl hh.
