num : type.
o : num.
ns : num -> num.
one : num = ns (ns (ns o)).
k : num = ns one.
one2 : num = ns (ns (ns (ns o))).
add : num -> num = [v] ns (ns (ns v)).
tm : type.
zz : tm.
es : tm -> tm.
step : tm -> tm -> type.
ev_z : step zz zz.   %% comment
step/s : step E V -> step (es E) (es V).
code : type. halt : code.
push : tm -> code -> code.
conc : code -> code -> code -> type.
apn : conc halt C C.
apo : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3). compile : {e : tm} {v : tm} step e v -> code -> type.
ccz : compile _ _ ev_z (push zz halt).
comp_s : conc C1 (push zz halt) C -> compile _ _ D1 C1 -> compile _ _ (step/s D1) C.
f1 : tm -> tm.
ev_f1 : step E1 V1 -> step (f1 E1) (f1 V1).
comp_f1 : conc C1 halt C -> compile _ _ D1 C1 -> compile _ _ (ev_f1 D1) C.   %% comment
ev1 : step (es zz) (es zz) = step/s ev_z.
tm2 : type.
lam : (tm2 -> tm2) -> tm2.
at : tm2 -> tm2 -> tm2.   %% comment
size : tm2 -> num -> type.
size/ap : size E1 N1 -> size E2 N2 -> size (at E1 E2) (ns N1).
sz/l : ({y : tm2} size y (ns o) -> size (F y) N) -> size (lam F) (ns N). sz1 : size (lam ([v] v)) (ns (ns o)) = sz/l ([v] [h] h).
