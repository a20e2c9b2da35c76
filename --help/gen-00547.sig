%% random signature, 28 declarations
peano : type.
zero : peano.
ns : peano -> peano.
e : type.
zz : e.
inc : e -> e.

step : e -> e -> type.
evz : step zz zz.
step/s : step E V -> step (inc E) (inc V).
instr : type.
halt : instr.
op : e -> instr -> instr.

app : instr -> instr -> instr -> type.
apn : app halt C C.
apo : app C1 C2 C3 -> app (op E C1) C2 (op E C3).   %% comment
compile : step E V -> instr -> type. compile/z : compile evz (op zz halt).
comp_s : app C1 (op zz halt) C -> compile D1 C1 -> compile (step/s D1) C.
f1 : e -> e.
step/f1 : step E1 V1 -> step (f1 E1) (f1 V1).
compile/f1 : app C1 halt C -> compile D1 C1 -> compile (step/f1 D1) C. t2 : e -> e -> e.
step/t2 : step E1 V1 -> step E2 V2 -> step (t2 E1 E2) (t2 V1 V2).
comp_t2 : app C1 C2 C -> compile D2 C2 -> compile D1 C1 -> compile (step/t2 D1 D2) C.
op3 : e -> e -> e -> e.
step/op3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (op3 E1 E2 E3) (op3 V1 V2 V3). comp_op3 : app C1 C2 A2 -> app A2 C3 C -> compile D3 C3 -> compile D2 C2 -> compile D1 C1 -> compile (step/op3 D1 D2 D3) C.
ev1 : step zz zz = evz.
