%% random signature, 25 declarations
num : type.
z : num.
suc : num -> num.
exp : type.
lit : exp.

inc : exp -> exp.
step : exp -> exp -> type.
ev_z : step lit lit.
ev_s : step E V -> step (inc E) (inc V).

prog : type.
cnil : prog.
op : exp -> prog -> prog.
conc : prog -> prog -> prog -> type.
conc/n : conc cnil C C.
apo : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3).
cc : step E V -> prog -> type.
comp_z : cc ev_z (op lit cnil).
cc/s : conc C1 (op lit cnil) C -> cc D1 C1 -> cc (ev_s D1) C.
op1 : exp -> exp. step/op1 : step E1 V1 -> step (op1 E1) (op1 V1).
cc/op1 : conc C1 cnil C -> cc D1 C1 -> cc (step/op1 D1) C.
op2 : exp -> exp -> exp.   %% comment
step/op2 : step E1 V1 -> step E2 V2 -> step (op2 E1 E2) (op2 V1 V2).
comp_op2 : conc C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (step/op2 D1 D2) C.
run : step (inc lit) (inc lit) = ev_s ev_z.
