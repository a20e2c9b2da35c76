nat : type.
z : nat.
s : nat -> nat.
exp : type.
lit : exp.

es : exp -> exp.
ev : exp -> exp -> type.
ev_z : ev lit lit.
ev_s : ev E V -> ev (es E) (es V).
instr : type. halt : instr.
op : exp -> instr -> instr.
conc : instr -> instr -> instr -> type.
conc/n : conc halt C C.
conc/o : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3).
compile : ev E V -> instr -> type.
compile/z : compile ev_z (op lit halt).
compile/s : conc C1 (op lit halt) C -> compile D1 C1 -> compile (ev_s D1) C.
f1 : exp -> exp.
ev_f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).
comp_f1 : conc C1 halt C -> compile D1 C1 -> compile (ev_f1 D1) C.
op2 : exp -> exp -> exp.   %% comment
ev_op2 : ev E1 V1 -> ev E2 V2 -> ev (op2 E1 E2) (op2 V2 V1).
comp_op2 : conc C1 C2 C -> compile D2 C2 -> compile D1 C1 -> compile (ev_op2 D1 D2) C.
ev1 : ev (es (es lit)) (es (es (es lit))) = ev_s (ev_s ev_z).
