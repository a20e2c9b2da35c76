num : type. o : num.
ns : num -> num.
c : num = ns (ns (ns (ns o))).
plus2 : num -> num = [w] ns (ns w). inc : num -> num = [y] ns (ns (ns y)). pl : num -> num -> num -> type. pl_z : {y} pl o y y.

pl/s : {m : num} {n : num} {p : num} pl m n p -> pl (ns m) n (ns p).
der : pl o (ns o) (ns o) = pl_z (ns o).
d : pl o (plus2 o) (plus2 o) = pl_z (ns (ns o)) o.
double : num -> num -> type.   %% comment
twice/i : pl N N M -> double N M.
db : double (ns o) (ns (ns (ns o))) = twice/i (pl/s _ _ _ (pl_z (ns o))).
