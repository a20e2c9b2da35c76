peano : type.
zero : peano.
s : peano -> peano.
dbl : peano -> peano = [w] s (s (s w)).
inc : peano -> peano = [y] s y.
exp : type.
zz : exp.
inc2 : exp -> exp.
ev : exp -> exp -> type.
ev_z : ev zz zz.
ev/s : ev E V -> ev (inc2 E) (inc2 V).
prog : type.
cnil : prog.
op : exp -> prog -> prog.
app : prog -> prog -> prog -> type.

app_nil : app cnil C C.
app_op : app C1 C2 C3 -> app (op E C1) C2 (op E C3).
cc : {e : exp} {b : exp} ev e b -> prog -> type. cc/z : cc _ _ ev_z (op zz cnil).
ccs : app C1 (op zz cnil) C -> cc _ _ D1 C1 -> cc _ _ (ev/s D1) C.
op1 : exp -> exp.
ev_op1 : ev E1 V1 -> ev (op1 E1) (op1 V1).
cc/op1 : app C1 cnil C -> cc _ _ D1 C1 -> cc _ _ (ev_op1 D1) C.
run : ev zz zz = ev_z.
