%% random signature, 28 declarations
num : type.
zero : num.
suc : num -> num.
tm : type.
lit : tm. ss : tm -> tm.
step : tm -> tm -> type.
evz : step lit lit.
ev_s : step E V -> step (ss E) (ss V).
code : type.
cnil : code.
op : tm -> code -> code.
conc : code -> code -> code -> type.
conc_nil : conc cnil C C.
apo : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3).
compile : {a : tm} {v : tm} step a v -> code -> type.
comp_z : compile _ _ evz (op lit cnil).
comp_s : conc C1 (op lit cnil) C -> compile _ _ D1 C1 -> compile _ _ (ev_s D1) C.   %% comment
f1 : tm -> tm.
step/f1 : step E1 V1 -> step (f1 E1) (f1 V1). comp_f1 : conc C1 cnil C -> compile _ _ D1 C1 -> compile _ _ (step/f1 D1) C.
op2 : tm -> tm -> tm.
ev_op2 : step E1 V1 -> step E2 V2 -> step (op2 E1 E2) (op2 V1 V2).
compile/op2 : conc C1 C2 C -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (ev_op2 D1 D2) C.
f3 : tm -> tm -> tm -> tm.

step/f3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (f3 E1 E2 E3) (f3 V3 V2 V1).
compile/f3 : conc C1 C2 A2 -> conc A2 C3 C -> compile _ _ D3 C3 -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (step/f3 D1 D2 D3) C.
ev1 : step lit lit = evz.

