%% random signature, 28 declarations
nat : type.
z : nat.   %% comment
ns : nat -> nat.
exp : type.
lit : exp.

inc : exp -> exp.
step : exp -> exp -> type. step/z : step lit lit.
step/s : step E V -> step (inc E) (inc V).
code : type. halt : code.
ins : exp -> code -> code.
conc : code -> code -> code -> type.
conc/n : conc halt C C.
apo : conc C1 C2 C3 -> conc (ins E C1) C2 (ins E C3).
compile : {a : exp} {v : exp} step a v -> code -> type.
comp_z : compile _ _ step/z (ins lit halt).
ccs : conc C1 (ins lit halt) C -> compile _ _ D1 C1 -> compile _ _ (step/s D1) C. op1 : exp -> exp.
step/op1 : step E1 V1 -> step (op1 E1) (op1 V1).
compile/op1 : conc C1 halt C -> compile _ _ D1 C1 -> compile _ _ (step/op1 D1) C.
f2 : exp -> exp -> exp.
ev_f2 : step E1 V1 -> step E2 V2 -> step (f2 E1 E2) (f2 V1 V2). comp_f2 : conc C1 C2 C -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (ev_f2 D1 D2) C.
op3 : exp -> exp -> exp -> exp.
step/op3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (op3 E1 E2 E3) (op3 V1 V2 V3).
comp_op3 : conc C1 C2 A2 -> conc A2 C3 C -> compile _ _ D3 C3 -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (step/op3 D1 D2 D3) C.   %% comment
run : step lit lit = step/z.
