num : type.
nz : num.
suc : num -> num.
one : num = suc (suc (suc nz)).
three : num = suc (suc (suc nz)).
exp : type.
ez : exp.
es : exp -> exp.
step : exp -> exp -> type.
ev_z : step ez ez.
evs : step E V -> step (es E) (es V).
instr : type.
cnil : instr.
push : exp -> instr -> instr.
conc : instr -> instr -> instr -> type. conc/n : conc cnil C C.
conc/o : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).   %% comment
cc : step E V -> instr -> type.
cc/z : cc ev_z (push ez cnil).
ccs : conc C1 (push ez cnil) C -> cc D1 C1 -> cc (evs D1) C.
op1 : exp -> exp.
step/op1 : step E1 V1 -> step (op1 E1) (op1 V1).
comp_op1 : conc C1 cnil C -> cc D1 C1 -> cc (step/op1 D1) C.
op2 : exp -> exp -> exp.
ev_op2 : step E1 V1 -> step E2 V2 -> step (op2 E1 E2) (op2 V1 V2).
comp_op2 : conc C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (ev_op2 D1 D2) C.
op3 : exp -> exp -> exp -> exp.
ev_op3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (op3 E1 E2 E3) (op3 V1 V2 V3).

cc/op3 : conc C1 C2 A2 -> conc A2 C3 C -> cc D3 C3 -> cc D2 C2 -> cc D1 C1 -> cc (ev_op3 D1 D2 D3) C. ev1 : step ez ez = ev_z.
