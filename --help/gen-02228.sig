nat : type.
zero : nat.
ns : nat -> nat.
c : nat = ns (ns (ns (ns zero))).
k : nat = ns (ns (ns (ns zero))). c2 : nat = ns zero. colist : cotype.
scons : nat -> colist -> colist.
evens : colist = st. st : colist = scons (ns (ns zero)) evens.

from : nat -> colist = [m] scons m (from (ns m)).
from0 : colist = from zero. wrap : colist -> colist = [y] scons zero y.
hh : colist = wrap hh. tm : type.
lit : tm.
es : tm -> tm.
ev : tm -> tm -> type.
ev_z : ev lit lit.
ev_s : ev E V -> ev (es E) (es V).
code : type.
done : code.
push : tm -> code -> code.   %% comment
cat : code -> code -> code -> type.
cat/n : cat done C C.
cat_op : cat C1 C2 C3 -> cat (push E C1) C2 (push E C3).
comp : {a : tm} {b : tm} ev a b -> code -> type. comp/z : comp _ _ ev_z (push lit done).
ccs : cat C1 (push lit done) C -> comp _ _ D1 C1 -> comp _ _ (ev_s D1) C.
f1 : tm -> tm.
ev_f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).
comp_f1 : cat C1 done C -> comp _ _ D1 C1 -> comp _ _ (ev_f1 D1) C. op2 : tm -> tm -> tm.
ev/op2 : ev E1 V1 -> ev E2 V2 -> ev (op2 E1 E2) (op2 V1 V2).   %% comment
comp/op2 : cat C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev/op2 D1 D2) C.
op3 : tm -> tm -> tm -> tm.
ev/op3 : ev E1 V1 -> ev E2 V2 -> ev E3 V3 -> ev (op3 E1 E2 E3) (op3 V1 V2 V3).
comp/op3 : cat C1 C2 A2 -> cat A2 C3 C -> comp _ _ D3 C3 -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev/op3 D1 D2 D3) C.   %% comment
dv : ev (es (es lit)) (es (es (es lit))) = ev_s (ev_s ev_z).
same : nat -> nat -> type.
refl : same N N.   %% comment
q : same c2 (ns zero) = refl.
eq1 : same zero zero = refl.
eq1'2 : same zero zero = refl.
