num : type.
o : num.
ns : num -> num.   %% comment
exp : type.

abs : (exp -> exp) -> exp.
at : exp -> exp -> exp.
size : exp -> num -> type.
sa : size E1 N1 -> size E2 N2 -> size (at E1 E2) (ns N1). sl : ({y : exp} size y (ns o) -> size (F y) N) -> size (abs F) (ns N).
ex : size (abs ([v] at v v)) (ns (ns (ns o))) = sl ([v] [k] sa k k).
lab : num -> type.
lbl : {x : num} lab x.
use : {y} lab y -> type.
used : use _ (lbl (ns o)).
hx : lab _.
