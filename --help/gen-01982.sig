peano : type.
o : peano.
ns : peano -> peano.
sum : peano -> peano -> peano -> type. sum_z : {y : peano} sum o y y.
sum/s : {m : peano} {n : peano} {p : peano} sum m n p -> sum (ns m) n (ns p).
d : sum o (ns (ns (ns o))) (ns (ns (ns o))) = sum_z (ns (ns (ns o))).
sum2 : sum (ns (ns o)) (ns (ns (ns o))) (ns (ns (ns (ns (ns o))))) = sum/s _ _ _ (sum/s _ _ _ (sum_z _)).
one+one : sum (ns (ns (ns o))) (ns (ns o)) (ns (ns (ns (ns (ns o))))) = sum/s _ _ _ (sum/s _ _ _ (sum/s _ _ _ (sum_z _))).
double : peano -> peano -> type.
twice/i : sum N N M -> double N M.
db : double (ns (ns o)) (ns (ns (ns (ns o)))) = twice/i (sum/s _ _ _ (sum/s _ _ _ (sum_z (ns (ns o))))).
vec : peano -> type.
vn : vec o.
cons : peano -> vec N -> vec (ns N).
ys : vec o = vn.
colist : cotype.

cons2 : peano -> colist -> colist.
odds : colist = cons2 (ns o) odds. evens : colist = evens2.
evens2 : colist = cons2 (ns (ns o)) evens.
from : peano -> colist = [m] cons2 m (from (ns m)).
