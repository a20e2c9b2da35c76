nat : type.
nz : nat.
succ : nat -> nat.
inc : nat -> nat = [a] succ a. add : nat -> nat = [v] succ (succ (succ v)).
tm : type.   %% comment
lit : tm.
es : tm -> tm.
step : tm -> tm -> type.   %% comment
ev_z : step lit lit.
evs : step E V -> step (es E) (es V).
code : type.

halt : code.
ins : tm -> code -> code.
cat : code -> code -> code -> type.
apn : cat halt C C.
cat/o : cat C1 C2 C3 -> cat (ins E C1) C2 (ins E C3).
comp : {a : tm} {b : tm} step a b -> code -> type.
comp_z : comp _ _ ev_z (ins lit halt).
ccs : cat C1 (ins lit halt) C -> comp _ _ D1 C1 -> comp _ _ (evs D1) C.
t1 : tm -> tm.
step/t1 : step E1 V1 -> step (t1 E1) (t1 V1).
comp/t1 : cat C1 halt C -> comp _ _ D1 C1 -> comp _ _ (step/t1 D1) C.
f2 : tm -> tm -> tm.
ev_f2 : step E1 V1 -> step E2 V2 -> step (f2 E1 E2) (f2 V1 V2).
comp_f2 : cat C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev_f2 D1 D2) C.
f3 : tm -> tm -> tm -> tm.
step/f3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (f3 E1 E2 E3) (f3 V1 V2 V3).
comp_f3 : cat C1 C2 A2 -> cat A2 C3 C -> comp _ _ D3 C3 -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (step/f3 D1 D2 D3) C.
run : step (es (es lit)) (es (es lit)) = evs (evs ev_z).
