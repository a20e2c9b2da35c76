nn : type.
o : nn.
s : nn -> nn.
three : nn = s (s (s (s o))). three2 : nn = s (s o).
f : nn -> nn = [v] s v.
exp : type.
zz : exp.

inc : exp -> exp.
step : exp -> exp -> type.
evz : step zz zz. ev_s : step E V -> step (inc E) (inc V).   %% comment
code : type. cnil : code.
op : exp -> code -> code.
cat : code -> code -> code -> type.
apn : cat cnil C C.
cat_op : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3).
cc : step E V -> code -> type.
ccz : cc evz (op zz cnil).
cc/s : cat C1 (op zz cnil) C -> cc D1 C1 -> cc (ev_s D1) C.
f1 : exp -> exp.
step/f1 : step E1 V1 -> step (f1 E1) (f1 E1).
comp_f1 : cat C1 cnil C -> cc D1 C1 -> cc (step/f1 D1) C.
op2 : exp -> exp -> exp.
step/op2 : step E1 V1 -> step E2 V2 -> step (op2 E1 E2) (op2 V1 V2).
comp_op2 : cat C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (step/op2 D1 D2) C.
t3 : exp -> exp -> exp -> exp.
step/t3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (t3 E1 E2 E3) (t3 V3 V2 V1). cc/t3 : cat C1 C2 A2 -> cat A2 C3 C -> cc D3 C3 -> cc D2 C2 -> cc D1 C1 -> cc (step/t3 D1 D2 D3) C.
run : step (inc (inc zz)) (inc (inc zz)) = ev_s (ev_s evz). 