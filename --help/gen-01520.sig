nat : type.
o : nat.
ns : nat -> nat.
add : nat -> nat = [a] ns a. tm : type.
lit : tm.
ss : tm -> tm.
step : tm -> tm -> type. evz : step lit lit.
evs : step E V -> step (ss E) (ss V).
prog : type.
halt : prog.
push : [x] tm -> prog -> prog.
conc : prog -> prog -> prog -> type.
conc/n : conc halt C C.
conc_op : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).
cc : {e : tm} {b : tm} step e b -> prog -> type.
comp_z : cc _ _ evz (push lit halt).
ccs : conc C1 (push lit halt) C -> cc _ _ D1 C1 -> cc _ _ (evs D1) C.
t1 : tm -> tm.
step/t1 : step E1 V1 -> step (t1 E1) (t1 V1).
cc/t1 : conc C1 halt C -> cc _ _ D1 C1 -> cc _ _ (step/t1 D1) C.
op2 : tm -> tm -> tm.

ev_op2 : step E1 V1 -> step E2 V2 -> step (op2 E1 E2) (op2 V1 V2).
comp_op2 : conc C1 C2 C -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (ev_op2 D1 D2) C.
ev1 : step (ss lit) (ss lit) = evs evz.
cmp : cc _ _ (evs evz) (push lit (push lit halt)) = ccs (conc_op conc/n) comp_z.
