num : type. nz : num.
ns : num -> num.
dbl : num -> num = [x] ns x.
inc : num -> num = [w] ns (ns (dbl w)).
sum : num -> num -> num -> type.
sum_z : {n : num} sum nz n n.
sum_s : {m : num} {n : num} {p : num} sum m n p -> sum (ns m) n (ns p).
d : sum (ns nz) (dbl (ns (ns nz))) (ns (ns (ns (ns nz)))) = sum_s nz (ns (ns (ns nz))) (ns (ns (ns nz))) (sum_z _).
one+one : sum (dbl (dbl nz)) (inc nz) (inc (ns (ns nz))) = sum_s _ _ _ (sum_s _ _ _ (sum_z (ns (ns (ns nz))))). pf : sum (ns (ns (ns nz))) (ns (ns nz)) (inc (dbl (ns nz))) = sum_s _ _ _ (sum_s (ns nz) (ns (ns nz)) (ns (ns (ns nz))) (sum_s nz (ns (ns nz)) (ns (ns nz)) (sum_z _))).
dbl2 : num -> num -> type.
twice/i : sum N1 N1 M -> dbl2 N1 M. db : dbl2 (ns (ns (ns nz))) (dbl (ns (ns (ns (ns (ns nz)))))) = twice/i (sum_s _ _ _ (sum_s _ _ _ (sum_s _ _ _ (sum_z _)))).
str : cotype.
scons : num -> str -> str. evens : str = b.
b : str = scons (ns nz) (scons (ns nz) zeros). zeros : str = evens2.
evens2 : str = evens.

odds : str = scons (ns (ns nz)) st.
st : str = scons (ns (ns nz)) odds.
b2 : str = scons (dbl nz) zeros2. zeros2 : str = scons (ns nz) ones. ones : str = scons (ns (ns nz)) b2.

from : num -> str = [m] scons m (from (ns m)).
unit : type.
leaf : unit -> num -> unit.
ff : num -> unit -> unit.
tt : num -> unit.
def : unit -> unit = [x] tt (ns (ns (ns nz))).

