%% random signature, 26 declarations
nn : type. o : nn.
ns : nn -> nn.
exp : type.
lit : exp. inc : exp -> exp.
lit : exp.
step : exp -> exp -> type.
step/z : step lit lit.
ev_s : step E V -> step (inc E) (inc V).
prog : type.
halt : prog. ins : exp -> prog -> prog.
app : prog -> prog -> prog -> type.
app/n : app halt C C.
app_op : app C1 C2 C3 -> app (ins E C1) C2 (ins E C3).
cc : step E V -> prog -> type.
cc/z : cc step/z (ins lit halt).
ccs : app C1 (ins lit halt) C -> cc D1 C1 -> cc (ev_s D1) C.
op1 : exp -> exp.
step/op1 : step E1 V1 -> step (op1 E1) (op1 V1).
comp_op1 : app C1 halt C -> cc D1 C1 -> cc (step/op1 D1) C.
f2 : exp -> exp -> exp.
ev_f2 : step E1 V1 -> step E2 V2 -> step (f2 E1 E2) (f2 V1 V2).
cc/f2 : app C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (ev_f2 D1 D2) C.
dv : step lit lit = step/z.
