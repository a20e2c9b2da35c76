num : type.
o : num.
suc : num -> num.
tm : type.
lit : tm.
inc : tm -> tm.
ev : tm -> tm -> type.
ev/z : ev lit lit.
ev_s : ev E V -> ev (inc E) (inc V).
code : type. cnil : code.
ins : tm -> code -> code.

app : code -> code -> code -> type.
app/n : app cnil C C.
apo : app C1 C2 C3 -> app (ins E C1) C2 (ins E C3).
cc : ev E V -> code -> type.

ccz : cc ev/z (ins lit cnil).
cc/s : app C1 (ins lit cnil) C -> cc D1 C1 -> cc (ev_s D1) C.
t1 : tm -> tm.
ev_t1 : ev E1 V1 -> ev (t1 E1) (t1 E1). comp_t1 : app C1 cnil C -> cc D1 C1 -> cc (ev_t1 D1) C.
op2 : tm -> tm -> tm.
ev/op2 : ev E1 V1 -> ev E2 V2 -> ev (op2 E1 E2) (op2 V1 V2).
comp_op2 : app C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (ev/op2 D1 D2) C.
ev1 : ev (inc (inc lit)) (inc (inc lit)) = ev_s (ev_s ev/z).   %% comment
