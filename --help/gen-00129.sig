peano : type.
o : peano.
ns : peano -> peano.
add : peano -> peano = [x] ns (ns (ns x)).
pl : peano -> peano -> peano -> type.
pz : {n} pl o n n. pl/s : {m : peano} {n : peano} {p : peano} pl m n p -> pl (ns m) n (ns p).
d : pl (ns o) (ns (ns (ns o))) (add (ns o)) = pl/s _ _ _ (pz _).
one+one : pl (ns (ns o)) (ns (ns o)) (ns (ns (ns (ns o)))) = pl/s _ _ _ (pl/s o (ns (ns o)) (ns (ns o)) (pz _)).
der : pl (ns o) (ns (ns (ns o))) (ns (ns (ns (ns o)))) = pl/s _ _ _ (pz (ns (ns (ns o)))).
double : peano -> peano -> type.
twice/i : pl N N M -> double N M.
dd : double o (ns o) = twice/i (pz o).
