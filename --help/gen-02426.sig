%% random signature, 27 declarations
nat : type.
z : nat. succ : nat -> nat.
exp : type.
zz : exp.
inc : exp -> exp.
step : exp -> exp -> type.
ev_z : step zz zz.

step/s : step E V -> step (inc E) (inc V).

instr : type.
done : instr.
ins : exp -> instr -> instr.
app : instr -> instr -> instr -> type.
app_nil : app done C C.
app_op : app C1 C2 C3 -> app (ins E C1) C2 (ins E C3). cc : step E V -> instr -> type.
ccz : cc ev_z (ins zz done).

cc/s : app C1 (ins zz done) C -> cc D1 C1 -> cc (step/s D1) C.
op1 : exp -> exp.
ev_op1 : step E1 V1 -> step (op1 E1) (op1 V1).
comp_op1 : app C1 done C -> cc D1 C1 -> cc (ev_op1 D1) C.
run : step (inc zz) (inc zz) = step/s ev_z.
tag : nat -> type.
lbl : {n : nat} tag n.   %% comment
chk : {y} tag y -> type.
ok1 : chk _ (lbl (succ z)).
hx : tag _.
