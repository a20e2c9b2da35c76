nn : type. zero : nn. succ : nn -> nn.   %% comment
two : nn = succ (succ (succ zero)).
inc : nn -> nn = [a] succ (succ a).
exp : type.
ez : exp.
inc2 : exp -> exp. step : exp -> exp -> type.
ev_z : step ez ez.
step/s : step E V -> step (inc2 E) (inc2 V).
prog : type.
halt : prog.
op : exp -> prog -> prog.
app : prog -> prog -> prog -> type.
apn : app halt C C.
apo : app C1 C2 C3 -> app (op E C1) C2 (op E C3).
cc : step E V -> prog -> type.
cc/z : cc ev_z (op ez halt).
ccs : app C1 (op ez halt) C -> cc D1 C1 -> cc (step/s D1) C.
t1 : exp -> exp.
ev_t1 : step E1 V1 -> step (t1 E1) (t1 V1). comp_t1 : app C1 halt C -> cc D1 C1 -> cc (ev_t1 D1) C.
t2 : exp -> exp -> exp.
ev_t2 : step E1 V1 -> step E2 V2 -> step (t2 E1 E2) (t2 V1 V2).
cc/t2 : app C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (ev_t2 D1 D2) C.
f3 : exp -> exp -> exp -> exp.
ev_f3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (f3 E1 E2 E3) (f3 V1 V2 V3).
comp_f3 : app C1 C2 A2 -> app A2 C3 C -> cc D3 C3 -> cc D2 C2 -> cc D1 C1 -> cc (ev_f3 D1 D2 D3) C.
ev1 : step (inc2 ez) (inc2 ez) = step/s ev_z.
many : nn zero.

