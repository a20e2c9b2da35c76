peano : type.

nz : peano.
ns : peano -> peano.
tm : type.
zz : tm.
es : tm -> tm.
ev : tm -> tm -> type.
ev_z : ev zz zz.
ev_s : ev E V -> ev (es E) (es V).
instr : type.
done : instr. op : tm -> instr -> instr.
app : instr -> instr -> instr -> type.

app/n : app done C C.
app_op : app C1 C2 C3 -> app (op E C1) C2 (op E C3).
comp : {e : tm} {b : tm} ev e b -> instr -> type. comp/z : comp _ _ ev_z (op zz done).
comp/s : app C1 (op zz done) C -> comp _ _ D1 C1 -> comp _ _ (ev_s D1) C.
t1 : tm -> tm.
ev/t1 : ev E1 V1 -> ev (t1 E1) (t1 V1).
comp/t1 : app C1 done C -> comp _ _ D1 C1 -> comp _ _ (ev/t1 D1) C.
run : ev zz zz = ev_z.
tm2 : type.
lam : (tm2 -> tm2) -> tm2.
apply : tm2 -> tm2 -> tm2.
size : tm2 -> peano -> type.
size/ap : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (ns N1).
sl : ({x : tm2} size x (ns nz) -> size (F x) N) -> size (lam F) (ns N).
sz1 : size (lam ([y] lam ([w] y))) (ns (ns (ns nz))) = sl ([y] [h] sl ([w] [g] h)).
