nat : type.
nz : nat.
succ : nat -> nat.
tm : type.
ez : tm.
es : tm -> tm.
step : tm -> tm -> type. evz : step ez ez.
step/s : step E V -> step (es E) (es V). code : type.
halt : code.
op : tm -> code -> code.
conc : code -> code -> code -> type.
apn : conc halt C C.
apo : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3).
compile : {e : tm} {v : tm} step e v -> code -> type.
comp_z : compile _ _ evz (op ez halt).
compile/s : conc C1 (op ez halt) C -> compile _ _ D1 C1 -> compile _ _ (step/s D1) C.   %% comment
t1 : tm -> tm.
ev_t1 : step E1 V1 -> step (t1 E1) (t1 V1).   %% comment
comp_t1 : conc C1 halt C -> compile _ _ D1 C1 -> compile _ _ (ev_t1 D1) C.
t2 : tm -> tm -> tm.
step/t2 : step E1 V1 -> step E2 V2 -> step (t2 E1 E2) (t2 V2 V1).
step/t2 : step E1 V1 -> step E2 V2 -> step (t2 E1 E2) (t2 V2 V1). compile/t2 : conc C1 C2 C -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (step/t2 D1 D2) C.
t3 : tm -> tm -> tm -> tm.
step/t3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (t3 E1 E2 E3) (t3 V1 V2 V3).   %% comment
compile/t3 : conc C1 C2 A2 -> conc A2 C3 C -> compile _ _ D3 C3 -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (step/t3 D1 D2 D3) C.
ev1 : step (es ez) (es ez) = step/s evz.
