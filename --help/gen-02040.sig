nn : type.
zero : nn.
succ : nn -> nn.
colist : cotype.
sc : nn -> colist -> colist.
a : colist = b.
b : colist = evens.
evens : colist = sc (succ (succ zero)) (sc (succ (succ zero)) a).
omega : nn = succ omega.
e : type.
ez : e.
inc : e -> e.
step : e -> e -> type.

ev_z : step ez ez.
ev_s : step E V -> step (inc E) (inc V).
instr : type.
cnil : instr.
op : e -> instr -> instr.
cat : instr -> instr -> instr -> type.
cat_nil : cat cnil C C.
cat/o : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3).
compile : {y1 : e} {v : e} step y1 v -> instr -> type. comp_z : compile _ _ ev_z (op ez cnil).   %% comment
ccs : cat C1 (op ez cnil) C -> compile _ _ D1 C1 -> compile _ _ (ev_s D1) C.
op1 : e -> e.
ev_op1 : step E1 V1 -> step (op1 E1) (op1 V1).
comp_op1 : cat C1 cnil C -> compile _ _ D1 C1 -> compile _ _ (ev_op1 D1) C. f2 : e -> e -> e.
step/f2 : step E1 V1 -> step E2 V2 -> step (f2 E1 E2) (f2 V1 V2).
compile/f2 : cat C1 C2 C -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (step/f2 D1 D2) C.

t3 : e -> e -> e -> e.
step/t3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (t3 E1 E2 E3) (t3 V1 V2 V3).
comp_t3 : cat C1 C2 A2 -> cat A2 C3 C -> compile _ _ D3 C3 -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (step/t3 D1 D2 D3) C.
dv : step (inc ez) (inc ez) = ev_s ev_z.
