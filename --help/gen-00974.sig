num : type. o : num.
suc : num -> num.
exp : type.
ez : exp.
ss : exp -> exp.
ev : exp -> exp -> type.
ev/z : ev ez ez.
ev_s : ev E V -> ev (ss E) (ss V).
prog : type.
done : prog.
ins : exp -> prog -> prog.
app : prog -> prog -> prog -> type.
app/n : app done C C.

app_op : app C1 C2 C3 -> app (ins E C1) C2 (ins E C3).
cc : {e : exp} {b : exp} ev e b -> prog -> type. cc/z : cc _ _ ev/z (ins ez done).
comp_s : app C1 (ins ez done) C -> cc _ _ D1 C1 -> cc _ _ (ev_s D1) C.   %% comment
t1 : exp -> exp.
ev/t1 : ev E1 V1 -> ev (t1 E1) (t1 V1).
comp_t1 : app C1 done C -> cc _ _ D1 C1 -> cc _ _ (ev/t1 D1) C.
t2 : exp -> exp -> exp.   %% comment
ev/t2 : ev E1 V1 -> ev E2 V2 -> ev (t2 E1 E2) (t2 V1 V2).
comp_t2 : app C1 C2 C -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (ev/t2 D1 D2) C.
dv : ev (ss ez) (ss ez) = ev_s ev/z.   %% comment
