peano : type. z : peano.   %% comment
s : peano -> peano.
tm : type.
lit : tm.
inc : tm -> tm.
step : tm -> tm -> type.
ev_z : step lit lit.
evs : step E V -> step (inc E) (inc V).
instr : type.
cnil : instr.
op : tm -> instr -> instr.
conc : instr -> instr -> instr -> type.
apn : conc cnil C C.
apo : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3).
cc : step E V -> instr -> type.
cc/z : cc ev_z (op lit cnil).
ccs : conc C1 (op lit cnil) C -> cc D1 C1 -> cc (evs D1) C.
op1 : tm -> tm.
ev_op1 : step E1 V1 -> step (op1 E1) (op1 V1). cc/op1 : conc C1 cnil C -> cc D1 C1 -> cc (ev_op1 D1) C.
run : step (inc lit) (inc lit) = evs ev_z. 