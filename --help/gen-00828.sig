num : type.
o : num.
ns : num -> num. three : num = ns (ns (ns o)).
pl : num -> num -> num -> type.

pl/z : {y : num} pl o y y.
pl/s : {m : num} {n : num} {p} pl m n p -> pl (ns m) n (ns p).
d : pl (ns o) o (ns o) = pl/s _ _ _ (pl/z _).
sum : pl three o (ns (ns (ns o))) = pl/s (ns (ns o)) o (ns (ns o)) (pl/s (ns o) o (ns o) (pl/s _ _ _ (pl/z _))).
one+one : pl o three three = pl/z _.
dbl : num -> num -> type.
di : pl N N M -> dbl N M.
dd : dbl (ns (ns o)) (ns (ns (ns (ns o)))) = di (pl/s _ _ _ (pl/s _ _ _ (pl/z (ns (ns o))))).
