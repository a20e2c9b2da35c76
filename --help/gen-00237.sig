peano : type.
z : peano.
suc : peano -> peano.
m : peano = suc (suc z). add : peano -> peano = [v] suc v.
exp : type.
ez : exp. ss : exp -> exp.
ev : exp -> exp -> type.
evz : ev ez ez.
evs : ev E V -> ev (ss E) (ss V).   %% comment
code : type. done : code.
push : exp -> code -> code.
conc : code -> code -> code -> type.
apn : conc done C C.   %% comment
apo : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).
cc : ev E V -> code -> type.
comp_z : cc evz (push ez done).
comp_s : conc C1 (push ez done) C -> cc D1 C1 -> cc (evs D1) C.
f1 : exp -> exp.

ev_f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).
comp_f1 : conc C1 done C -> cc D1 C1 -> cc (ev_f1 D1) C.
dv : ev ez ez = evz.
tm : type.
fn : (tm -> tm) -> tm.
ap : tm -> tm -> tm.
size : tm -> peano -> type.
size/ap : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (suc N1).
sl : ({x} size x (suc z) -> size (F x) N) -> size (fn F) (suc N). idt : tm = fn ([y] y).
sz1 : size idt m = sl ([y] [h] h).
ex : size (fn ([y] ap y y)) (suc m) = sl ([y] [h] size/ap h h).
