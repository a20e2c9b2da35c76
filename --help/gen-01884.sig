nat : type.
o : nat.
ns : nat -> nat.
three : nat = ns o.
m : nat = o. plus2 : nat -> nat = [b] ns b.
f : nat -> nat = [v] ns v.
list : nat -> type.
vn : list o.
vc : nat -> list N -> list (ns N).
w : list (ns (ns three)) = vc (ns (ns o)) (vc (ns m) (vc (ns (ns o)) vn)).
pad : {n : nat} list n -> list (ns n) = [n] [v] vc (ns o) v.
pushed : list (ns o) = pad o vn.
exp : type.
ez : exp.   %% comment
inc : exp -> exp.
step : exp -> exp -> type.
step/z : step ez ez.
ev_s : step E V -> step (inc E) (inc V).
instr : type.
cnil : instr.
ins : exp -> instr -> instr. cat : instr -> instr -> instr -> type.
apn : cat cnil C C.
apo : cat C1 C2 C3 -> cat (ins E C1) C2 (ins E C3).
cc : step E V -> instr -> type.
comp_z : cc step/z (ins ez cnil).
ccs : cat C1 (ins ez cnil) C -> cc D1 C1 -> cc (ev_s D1) C.
f1 : exp -> exp.
ev_f1 : step E1 V1 -> step (f1 E1) (f1 V1).
comp_f1 : cat C1 cnil C -> cc D1 C1 -> cc (ev_f1 D1) C.   %% comment
op2 : exp -> exp -> exp. step/op2 : step E1 V1 -> step E2 V2 -> step (op2 E1 E2) (op2 V1 V2).
cc/op2 : cat C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (step/op2 D1 D2) C. op3 : exp -> exp -> exp -> exp.
ev_op3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (op3 E1 E2 E3) (op3 V1 V2 V3).
comp_op3 : cat C1 C2 A2 -> cat A2 C3 C -> cc D3 C3 -> cc D2 C2 -> cc D1 C1 -> cc (ev_op3 D1 D2 D3) C.   %% comment
dv : step ez ez = step/z.
