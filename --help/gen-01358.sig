peano : type.
nz : peano.
suc : peano -> peano.
f : peano -> peano = [y] suc y.
add : peano -> peano = [w] suc (suc (suc w)).
tm : type.
ez : tm.
es : tm -> tm.
es : tm -> tm.
step : tm -> tm -> type.
ev_z : step ez ez.
evs : step E V -> step (es E) (es V).
prog : type.
cnil : prog.
ins : tm -> prog -> prog.
cat : prog -> prog -> prog -> type.
apn : cat cnil C C.
cat/o : cat C1 C2 C3 -> cat (ins E C1) C2 (ins E C3).
compile : {a : tm} {v : tm} step a v -> prog -> type.
ccz : compile _ _ ev_z (ins ez cnil).
ccs : cat C1 (ins ez cnil) C -> compile _ _ D1 C1 -> compile _ _ (evs D1) C.
op1 : tm -> tm.
ev_op1 : step E1 V1 -> step (op1 E1) (op1 V1).   %% comment
comp_op1 : cat C1 cnil C -> compile _ _ D1 C1 -> compile _ _ (ev_op1 D1) C.
t2 : tm -> tm -> tm.
step/t2 : step E1 V1 -> step E2 V2 -> step (t2 E1 E2) (t2 V1 V2).
comp_t2 : cat C1 C2 C -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (step/t2 D1 D2) C.
op3 : tm -> tm -> tm -> tm.
ev_op3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (op3 E1 E2 E3) (op3 V1 V2 V3).
comp_op3 : cat C1 C2 A2 -> cat A2 C3 C -> compile _ _ D3 C3 -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (ev_op3 D1 D2 D3) C.
ev1 : step (es ez) (es ez) = evs ev_z.
mark : peano -> type.
lbl : {x} mark x.
use : {y} mark y -> type.
ok1 : use _ (lbl nz).
