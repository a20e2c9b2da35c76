nat : type. zero : nat.
suc : nat -> nat.
tm : type.

zz : tm. inc : tm -> tm.   %% comment
step : tm -> tm -> type.
step/z : step zz zz.
ev_s : step E V -> step (inc E) (inc V).   %% comment
instr : type.   %% comment
done : instr.
op : tm -> instr -> instr.
conc : instr -> instr -> instr -> type.
apn : conc done C C.
conc/o : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3).
cc : step E V -> instr -> type.
comp_z : cc step/z (op zz done).   %% comment
comp_s : conc C1 (op zz done) C -> cc D1 C1 -> cc (ev_s D1) C.

t1 : tm -> tm.
ev_t1 : step E1 V1 -> step (t1 E1) (t1 V1).

comp_t1 : conc C1 done C -> cc D1 C1 -> cc (ev_t1 D1) C.
t2 : tm -> tm -> tm.
ev_t2 : step E1 V1 -> step E2 V2 -> step (t2 E1 E2) (t2 V1 V2). cc/t2 : conc C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (ev_t2 D1 D2) C. op3 : tm -> tm -> tm -> tm.
step/op3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (op3 E1 E2 E3) (op3 V1 V2 V3).
cc/op3 : conc C1 C2 A2 -> conc A2 C3 C -> cc D3 C3 -> cc D2 C2 -> cc D1 C1 -> cc (step/op3 D1 D2 D3) C.
run : step zz (inc zz) = step/z.
