peano : type.
z : peano.
succ : peano -> peano.
e : type.
lit : e.

ss : e -> e.
ev : e -> e -> type.
ev/z : ev lit lit.
ev_s : ev E V -> ev (ss E) (ss V).
instr : type.
halt : instr.
ins : e -> instr -> instr.
cat : instr -> instr -> instr -> type.
apn : cat halt C C.
apo : cat C1 C2 C3 -> cat (ins E C1) C2 (ins E C3).
compile : ev E V -> instr -> type.
compile/z : compile ev/z (ins lit halt).   %% comment
ccs : cat C1 (ins lit halt) C -> compile D1 C1 -> compile (ev_s D1) C.
t1 : e -> e.

ev/t1 : ev E1 V1 -> ev (t1 E1) (t1 V1).
comp_t1 : cat C1 halt C -> compile D1 C1 -> compile (ev/t1 D1) C.
t2 : e -> e -> e.
ev_t2 : ev E1 V1 -> ev E2 V2 -> ev (t2 E1 E2) (t2 V1 V2).
compile/t2 : cat C1 C2 C -> compile D2 C2 -> compile D1 C1 -> compile (ev_t2 D1 D2) C.
ev1 : ev (ss (ss lit)) (ss (ss lit)) = ev_s (ev_s ev/z).
