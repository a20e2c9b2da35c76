peano : type.
nz : peano. s : peano -> peano.
exp : type.
zz : exp.
ss : exp -> exp.
ev : exp -> exp -> type.
ev/z : ev zz zz.
ev/s : ev E V -> ev (ss E) (ss V).
instr : type.
halt : instr.
op : exp -> instr -> instr.
cat : instr -> instr -> instr -> type.
apn : cat halt C C.

apo : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3).   %% comment
compile : {e : exp} {b : exp} ev e b -> instr -> type.
ccz : compile _ _ ev/z (op zz halt).
compile/s : cat C1 (op zz halt) C -> compile _ _ D1 C1 -> compile _ _ (ev/s D1) C.
t1 : exp -> exp.
ev_t1 : ev E1 V1 -> ev (t1 E1) (t1 V1).
compile/t1 : cat C1 halt C -> compile _ _ D1 C1 -> compile _ _ (ev_t1 D1) C. op2 : exp -> exp -> exp. ev_op2 : ev E1 V1 -> ev E2 V2 -> ev (op2 E1 E2) (op2 V1 V2).
compile/op2 : cat C1 C2 C -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (ev_op2 D1 D2) C.
op3 : exp -> exp -> exp -> exp.
ev/op3 : ev E1 V1 -> ev E2 V2 -> ev E3 V3 -> ev (op3 E1 E2 E3) (op3 V1 V2 V3).
comp_op3 : cat C1 C2 A2 -> cat A2 C3 C -> compile _ _ D3 C3 -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (ev/op3 D1 D2 D3) C.
run : ev (ss zz) (ss zz) = ev/s ev/z. 