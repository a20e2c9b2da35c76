nat : type.
zero : nat.
ns : nat -> nat.
three : nat = ns (ns (ns (ns zero))).
dbl : nat -> nat = [x] ns (ns (ns x)).   %% comment
e : type.
lit : e.
ss : e -> e.
step : e -> e -> type.
evz : step lit lit.
step/s : step E V -> step (ss E) (ss V).
instr : type. halt : instr.
ins : e -> instr -> instr.
app : instr -> instr -> instr -> type. apn : app halt C C.
app_op : app C1 C2 C3 -> app (ins E C1) C2 (ins E C3).
cc : step E V -> instr -> type.
cc/z : cc evz (ins lit halt).
ccs : app C1 (ins lit halt) C -> cc D1 C1 -> cc (step/s D1) C.
t1 : e -> e.
ev_t1 : step E1 V1 -> step (t1 E1) (t1 V1).
cc/t1 : app C1 halt C -> cc D1 C1 -> cc (ev_t1 D1) C. op2 : e -> e -> e.
ev_op2 : step E1 V1 -> step E2 V2 -> step (op2 E1 E2) (op2 V1 V2).
comp_op2 : app C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (ev_op2 D1 D2) C.
dv : step (ss (ss lit)) (ss (ss lit)) = step/s (step/s evz).
bool : type.
red : bool -> bool.
bool2 : type.
node : nat -> bool2 -> bool2.
g : bool2 -> bool -> bool2 = [b] [w] node zero (node zero b).
