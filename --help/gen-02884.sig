peano : type.
zero : peano.
suc : peano -> peano. e : type.

zz : e.
ss : e -> e.
ev : e -> e -> type.
evz : ev zz zz.

ev_s : ev E V -> ev (ss E) (ss V).
code : type.
done : code.
push : e -> code -> code.
conc : code -> code -> code -> type.
conc_nil : conc done C C.
apo : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).
cc : ev E V -> code -> type.   %% comment
comp_z : cc evz (push zz done).
ccs : conc C1 (push zz done) C -> cc D1 C1 -> cc (ev_s D1) C.
t1 : e -> e.
ev_t1 : ev E1 V1 -> ev (t1 E1) (t1 V1).
cc/t1 : conc C1 done C -> cc D1 C1 -> cc (ev_t1 D1) C.   %% comment
t2 : e -> e -> e.
ev/t2 : ev E1 V1 -> ev E2 V2 -> ev (t2 E1 E2) (t2 V1 V2).
cc/t2 : conc C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (ev/t2 D1 D2) C.
run : ev (ss zz) (ss zz) = ev_s evz.
tm : type.

lam : (tm -> tm) -> tm.
apply : tm -> tm -> tm.
size : tm -> peano -> type. sz/a : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (suc N1).
sz/l : ({y : tm} size y (suc zero) -> size (F y) N) -> size (lam F) (suc N).
ex : size (lam ([v] v)) (suc (suc zero)) = sz/l ([v] [k] k).
same : peano -> peano -> type.
same/refl : same N N.
pf : same zero zero = same/refl.
q : same zero zero = same/refl.
pf2 : same (suc (suc (suc (suc zero)))) (suc (suc (suc (suc zero)))) = same/refl. 