peano : type.
nz : peano.
succ : peano -> peano.
tm : type. lit : tm.

inc : tm -> tm.
step : tm -> tm -> type.
step/z : step lit lit.

evs : step E V -> step (unknownname E) (inc V).
instr : type.
halt : instr.
op : tm -> instr -> instr.
conc : instr -> instr -> instr -> type.
conc/n : conc halt C C.
conc_op : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3).
cc : {a : tm} {v : tm} step a v -> instr -> type. ccz : cc _ _ step/z (op lit halt).

cc/s : conc C1 (op lit halt) C -> cc _ _ D1 C1 -> cc _ _ (evs D1) C.
f1 : tm -> tm.
ev_f1 : step E1 V1 -> step (f1 E1) (f1 V1).
cc/f1 : conc C1 halt C -> cc _ _ D1 C1 -> cc _ _ (ev_f1 D1) C.
run : step lit lit = step/z.
