num : type.
zero : num.
ns : num -> num.
three : num = zero.
k : num = ns zero. k2 : num = ns (ns (ns (ns zero))). dbl : num -> num = [x] ns (ns x). pl : num -> num -> num -> type. pl_z : {y : num} pl zero y y.
ps : {m : num} {n : num} {p : num} pl m n p -> pl (ns m) n (ns p).

one+one : pl zero (ns zero) k = pl_z _.
pf : pl (ns (ns three)) (ns (ns (ns three))) (ns (ns (ns (ns (ns three))))) = ps _ _ _ (ps _ _ _ (pl_z (ns (ns (ns zero))))).
d : pl (ns zero) (ns zero) (ns (ns three)) = ps _ _ _ (pl_z (ns zero)).
double : num -> num -> type.
twice/i : pl N N M -> double N M.
d2 : double (ns (ns (ns zero))) (ns (ns (ns (ns (ns k))))) = twice/i (ps _ _ _ (ps _ _ _ (ps zero (ns (ns (ns zero))) (ns (ns (ns zero))) (pl_z _)))).
stream : cotype.
cons : num -> stream -> stream.
a : stream = evens.
evens : stream = cons (ns zero) a2.
a2 : stream = cons (ns zero) (cons (ns three) evens2).
evens2 : stream = a.
count : num -> stream = [m] cons m (count (ns m)).
