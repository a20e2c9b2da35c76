nat : type. z : nat.
suc : nat -> nat.
exp : type. ez : exp.
ss : exp -> exp.
ev : exp -> exp -> type.
evz : ev ez ez.
ev/s : ev E V -> ev (ss E) (ss V).
code : type.
halt : code.
push : exp -> code -> code.
conc : code -> code -> code -> type.
apn : conc halt C C.
apo : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).
comp : {a : exp} {v : exp} ev a v -> code -> type.
comp_z : comp _ _ evz (push ez halt).
comp/s : conc C1 (push ez halt) C -> comp _ _ D1 C1 -> comp _ _ (ev/s D1) C.
op1 : exp -> exp.
ev/op1 : ev E1 V1 -> ev (op1 E1) (op1 V1).
comp/op1 : conc C1 halt C -> comp _ _ D1 C1 -> comp _ _ (ev/op1 D1) C.
f2 : exp -> exp -> exp.
ev_f2 : ev E1 V1 -> ev E2 V2 -> ev (f2 E1 E2) (f2 V1 V2).
comp/f2 : conc C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev_f2 D1 D2) C.
dv : ev (ss ez) (ss ez) = ev/s evz.
tm : type.
lam : (tm -> tm) -> tm.
ap : tm -> tm -> tm.
sz : tm -> nat -> type.
sz/a : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (suc N1).
sz/lam : ({y : tm} sz y (suc z) -> sz (F y) N) -> sz (lam F) (suc N).
ex : sz (lam ([v] v)) (suc (suc z)) = sz/lam ([v] [h] h).
same : nat -> nat -> type.
same/refl : same N N.
eq1 : same (suc (suc (suc z))) (suc (suc (suc z))) = same/refl.
