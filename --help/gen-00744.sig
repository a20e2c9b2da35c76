%% random signature, 30 declarations
num : type.
nz : num.
succ : num -> num.
k : num = succ (succ (succ (succ nz))).
tm : type.
zz : tm.
es : tm -> tm.
step : tm -> tm -> type.
evz : step zz zz.
evs : step E V -> step (es E) (es V).
instr : type.   %% comment
halt : instr.   %% comment
ins : tm -> instr -> instr.
cat : instr -> instr -> instr -> type.
cat/n : cat halt C C.
cat_op : cat C1 C2 C3 -> cat (ins E C1) C2 (ins E C3).
compile : step E V -> instr -> type.
compile/z : compile evz (ins zz halt).
comp_s : cat C1 (ins zz halt) C -> compile D1 C1 -> compile (evs D1) C.
op1 : tm -> tm.

ev_op1 : step E1 V1 -> step (op1 E1) (op1 V1).
compile/op1 : cat C1 halt C -> compile D1 C1 -> compile (ev_op1 D1) C.
t2 : tm -> tm -> tm.
step/t2 : step E1 V1 -> step E2 V2 -> step (t2 E1 E2) (t2 V2 V1).
comp_t2 : cat C1 C2 C -> compile D2 C2 -> compile D1 C1 -> compile (step/t2 D1 D2) C.
dv : step (es zz) (es zz) = evs evz.
mark : num -> type.
mk : {n} mark n.
use : {m} mark m -> type.
hd : use _ (mk (succ nz)).
