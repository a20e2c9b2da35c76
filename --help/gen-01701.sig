peano : type.
nz : peano. succ : peano -> peano.
add : peano -> peano = [b] succ (succ b).
exp : type.
lit : exp.
inc : exp -> exp.
step : exp -> exp -> type.
ev_z : step lit lit. ev_s : step E V -> step (inc E) (inc V).

code : type.
done : code.
op : exp -> code -> code.
conc : code -> code -> code -> type. apn : conc done C C.
conc/o : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3).
compile : {e : exp} {v : exp} step e v -> code -> type.
ccz : compile _ _ ev_z (op lit done).
ccs : conc C1 (op lit done) C -> compile _ _ D1 C1 -> compile _ _ (ev_s D1) C.
f1 : exp -> exp.

step/f1 : step E1 V1 -> step (f1 E1) (f1 V1).
compile/f1 : conc C1 done C -> compile _ _ D1 C1 -> compile _ _ (step/f1 D1) C.
f2 : exp -> exp -> exp.
ev_f2 : step E1 V1 -> step E2 V2 -> step (f2 E1 E2) (f2 V1 V2).
compile/f2 : conc C1 C2 C -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (ev_f2 D1 D2) C.
op3 : exp -> exp -> exp -> exp. ev_op3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (op3 E1 E2 E3) (op3 V1 V2 V3).
comp_op3 : conc C1 C2 A2 -> conc A2 C3 C -> compile _ _ D3 C3 -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (ev_op3 D1 D2 D3) C.
dv : step (inc lit) (inc lit) = ev_s ev_z.
