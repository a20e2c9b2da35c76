nn : type.
nz : nn.
succ : nn -> nn.
m : nn = nz.
three : nn = succ (succ (succ nz)).
exp : type.
lit : exp. inc : exp -> exp.
step : exp -> exp -> type.   %% comment
step/z : step lit lit.
step/s : step E V -> step (inc E) (inc V).
prog : type.
done : prog.
push : exp -> prog -> prog.
conc : prog -> prog -> prog -> type.
apn : conc done C C.

conc/o : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).
cc : step E V -> prog -> type.   %% comment
ccz : cc step/z (push lit done).
ccs : conc C1 (push lit done) C -> cc D1 C1 -> cc (step/s D1) C.
op1 : exp -> exp.
step/op1 : step E1 V1 -> step (op1 E1) (op1 V1).
comp_op1 : conc C1 done C -> cc D1 C1 -> cc (step/op1 D1) C.
op2 : exp -> exp -> exp.
ev_op2 : step E1 V1 -> step E2 V2 -> step (op2 E1 E2) (op2 V1 V2).
comp_op2 : conc C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (ev_op2 D1 D2) C.
t3 : exp -> exp -> exp -> exp.
ev_t3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (t3 E1 E2 E3) (t3 V1 V2 V3).
comp_t3 : conc C1 C2 A2 -> conc A2 C3 C -> cc D3 C3 -> cc D2 C2 -> cc D1 C1 -> cc (ev_t3 D1 D2 D3) C.
ev1 : step lit lit = step/z.   %% comment
