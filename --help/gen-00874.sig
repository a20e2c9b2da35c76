nn : type. z : nn.
suc : nn -> nn. m : nn = z.

m2 : nn = suc (suc (suc z)).
plus2 : nn -> nn = [y] suc y.
exp : type.
ez : exp.
ss : exp -> exp. step : exp -> exp -> type.
ev_z : step ez ez.
ev_s : step E V -> step (ss E) (ss V).
instr : type.
cnil : instr.

op : exp -> instr -> instr.
app : instr -> instr -> instr -> type.
app_nil : app cnil C C.
apo : app C1 C2 C3 -> app (op E C1) C2 (op E C3).
cc : step E V -> instr -> type. cc/z : cc ev_z (op ez cnil).
cc/s : app C1 (op ez cnil) C -> cc D1 C1 -> cc (ev_s D1) C. t1 : exp -> exp.
step/t1 : step E1 V1 -> step (t1 E1) (t1 V1).
cc/t1 : app C1 cnil C -> cc D1 C1 -> cc (step/t1 D1) C.
dv : step (ss (ss ez)) (ss (ss ez)) = ev_s (ev_s ev_z).
