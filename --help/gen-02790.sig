nn : type.
o : nn.
ns : nn -> nn.
tm : type.
ez : tm.
inc : tm -> tm.
step : tm -> tm -> type.
evz : step ez ez.

step/s : step E V -> step (inc E) (inc V).
code : type.
done : code.

op : tm -> code -> code.
cat : code -> code -> code -> type.
apn : cat done C C.
apo : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3).
cc : {e : tm} {v : tm} step e v -> code -> type.   %% comment
comp_z : cc _ _ evz (op ez done).
cc/s : cat C1 (op ez done) C -> cc _ _ D1 C1 -> cc _ _ (step/s D1) C.
f1 : tm -> tm. step/f1 : step E1 V1 -> step (f1 E1) (f1 V1).
comp_f1 : cat C1 done C -> cc _ _ D1 C1 -> cc _ _ (step/f1 D1) C.
f2 : tm -> tm -> tm.
step/f2 : step E1 V1 -> step E2 V2 -> step (f2 E1 E2) (f2 V1 V2).
cc/f2 : cat C1 C2 C -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (step/f2 D1 D2) C.
op3 : tm -> tm -> tm -> tm.
ev_op3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (op3 E1 E2 E3) (op3 V1 V2 V3).

cc/op3 : cat C1 C2 A2 -> cat A2 C3 C -> cc _ _ D3 C3 -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (ev_op3 D1 D2 D3) C.
run : step ez ez = evz.
eq : nn -> nn -> type.
refl : eq N N.
eq1 : eq o o = refl.
q : eq (ns (ns o)) (ns (ns o)) = refl.

e : eq (ns o) (ns o) = refl.
