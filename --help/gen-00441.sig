%% random signature, 34 declarations
nn : type.
zero : nn.
succ : nn -> nn.
dbl : nn -> nn = [x] succ (succ x).
f : nn -> nn = [v] succ (succ (dbl v)).
exp : type.
zz : exp.
inc : exp -> exp.
step : exp -> exp -> type.
step/z : step zz zz.
ev_s : step E V -> step (inc E) (inc V).
code : type.
done : code.
op : exp -> code -> code.
conc : code -> code -> code -> type.
apn : conc done C C.
apo : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3).
cc : {a : exp} {v : exp} step a v -> code -> type.
comp_z : cc _ _ step/z (op zz done).
ccs : conc C1 (op zz done) C -> cc _ _ D1 C1 -> cc _ _ (ev_s D1) C.
op1 : exp -> exp.
ev_op1 : step E1 V1 -> step (op1 E1) (op1 V1).
comp_op1 : conc C1 done C -> cc _ _ D1 C1 -> cc _ _ (ev_op1 D1) C.
t2 : exp -> exp -> exp.   %% comment
ev_t2 : step E1 V1 -> step E2 V2 -> step (t2 E1 E2) (t2 V1 V2).
cc/t2 : conc C1 C2 C -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (ev_t2 D1 D2) C.
t3 : exp -> exp -> exp -> exp.
ev_t3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (t3 E1 E2 E3) (t3 V1 V2 V3).
comp_t3 : conc C1 C2 A2 -> conc A2 C3 C -> cc _ _ D3 C3 -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (ev_t3 D1 D2 D3) C.
run : step zz zz = step/z.
lab : nn -> type.
tagged : {n} lab n.

use : {m} lab m -> type.
hd : use _ (tagged (succ (succ (succ zero)))).
