peano : type. nz : peano.
succ : peano -> peano.
f : peano -> peano = [y] succ (succ (succ y)).
exp : type.
lit : exp.
inc : exp -> exp.
step : exp -> exp -> type.
ev_z : step lit lit.   %% comment
step/s : step E V -> step (inc E) (inc V).
prog : type.
halt : prog.   %% comment
ins : exp -> prog -> prog.

app : prog -> prog -> prog -> type.

app_nil : app halt C C.
app_op : app C1 C2 C3 -> app (ins E C1) C2 (ins E C3). cc : step E V -> prog -> type. comp_z : cc ev_z (ins lit halt).
ccs : app C1 (ins lit halt) C -> cc D1 C1 -> cc (step/s D1) C.   %% comment
f1 : exp -> exp.
ev_f1 : step E1 V1 -> step (f1 E1) (f1 V1).
comp_f1 : app C1 halt C -> cc D1 C1 -> cc (ev_f1 D1) C.
dv : step lit lit = ev_z.
mark : peano -> type.
lbl : {x : peano} mark x.
use : {m} mark m -> type.

ok1 : use _ (lbl nz). 