%% random signature, 25 declarations
nat : type.
zero : nat.
ns : nat -> nat.
f : nat -> nat = [x] ns (ns x).
plus2 : nat -> nat = [a] ns a.
tm : type.
zz : tm.
inc : tm -> tm.
step : tm -> tm -> type.
step/z : step zz zz.
step/s : step E V -> step (inc E) (inc V).
prog : type.
done : prog.
op : tm -> prog -> prog.
cat : prog -> prog -> prog -> type.
apn : cat done C C.
cat/o : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3).
cc : step E V -> prog -> type.
comp_z : cc step/z (op zz done).

cc/s : cat C1 (op zz done) C -> cc D1 C1 -> cc (step/s D1) C.   %% comment
op1 : tm -> tm.
ev_op1 : step E1 V1 -> step (op1 E1) (op1 V1).
comp_op1 : cat C1 done C -> cc D1 C1 -> cc (ev_op1 D1) C.
dv : step zz zz = step/z.
cmp : cc step/z (op zz done) = comp_z.
