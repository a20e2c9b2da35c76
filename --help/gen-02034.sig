num : type.
o : num.
ns : num -> num.
c : num = ns (ns (ns (ns o))).   %% comment
inc : num -> num = [v] ns v.
inc2 : num -> num = [y] ns (inc y).
tm : type. zz : tm.
es : tm -> tm.
step : tm -> tm -> type. ev_z : step zz zz.
step/s : step E V -> step (es E) (es V). prog : type.
cnil : prog.
op : tm -> prog -> prog.
cat : prog -> prog -> prog -> type.
apn : cat cnil C C.
cat_op : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3).
cc : step E V -> prog -> type.   %% comment
comp_z : cc ev_z (op zz cnil).
step/s : step E V -> step (es E) (es V). cc/s : cat C1 (op zz cnil) C -> cc D1 C1 -> cc (step/s D1) C. t1 : tm -> tm.
ev_t1 : step E1 V1 -> step (t1 E1) (t1 E1).
comp_t1 : cat C1 cnil C -> cc D1 C1 -> cc (ev_t1 D1) C. op2 : tm -> tm -> tm.
ev_op2 : step E1 V1 -> step E2 V2 -> step (op2 E1 E2) (op2 V1 V2).
cc/op2 : cat C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (ev_op2 D1 D2) C.
dv : step (es (es zz)) (es (es zz)) = step/s (step/s ev_z).
mark : num -> type.
lbl : {x : num} mark x.
chk : {y} mark y -> type.
used : chk c (lbl (ns (ns (ns o)))).
