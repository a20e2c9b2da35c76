nn : type.

z : nn.
succ : nn -> nn.
m : nn = succ (succ (succ (succ z))).
f : nn -> nn = [v] succ v. tm : type. zz : tm.
ss : tm -> tm.
ev : tm -> tm -> type.
ev/z : ev zz zz.
ev_s : ev E V -> ev (ss E) (ss V).
prog : type.
halt : prog.
ins : tm -> prog -> prog.
app : prog -> prog -> prog -> type.
apn : app halt C C.   %% comment
app_op : app C1 C2 C3 -> app (ins E C1) C2 (ins E C3).
cc : ev E V -> prog -> type.   %% comment
comp_z : cc ev/z (ins zz halt). cc/s : app C1 (ins zz halt) C -> cc D1 C1 -> cc (ev_s D1) C.
op1 : tm -> tm.
ev/op1 : ev E1 V1 -> ev (op1 E1) (op1 V1). cc/op1 : app C1 halt C -> cc D1 C1 -> cc (ev/op1 D1) C.
t2 : tm -> tm -> tm.
ev_t2 : ev E1 V1 -> ev E2 V2 -> ev (t2 E1 E2) (t2 V1 V2).
cc/t2 : app C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (ev_t2 D1 D2) C.
run : ev (ss (ss zz)) (ss (ss (ss zz))) = ev_s (ev_s ev/z).
