%% random signature, 29 declarations
peano : type.
zero : peano.
succ : peano -> peano.
tm : type.   %% comment
ez : tm.
ss : tm -> tm.
step : tm -> tm -> type.
ev_z : step ez ez.
ev_s : step E V -> step (ss E) (ss V).
code : type.
cnil : code.
op : tm -> code -> code.
cat : code -> code -> code -> type.   %% comment
cat_nil : cat cnil C C.

cat_op : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3).
comp : {e : tm} {v : tm} step e v -> code -> type.
ccz : comp _ _ ev_z (op ez cnil).
ccs : cat C1 (op ez cnil) C -> comp _ _ D1 C1 -> comp _ _ (ev_s D1) C.
op1 : tm -> tm.
step/op1 : step E1 V1 -> step (op1 E1) (op1 V1).

comp/op1 : cat C1 cnil C -> comp _ _ D1 C1 -> comp _ _ (step/op1 D1) C.
f2 : tm -> tm -> tm.
step/f2 : step E1 V1 -> step E2 V2 -> step (f2 E1 E2) (f2 V1 V2).

comp_f2 : cat C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (step/f2 D1 D2) C.
run : step (ss ez) (ss ez) = ev_s ev_z.
cmp : comp _ _ (ev_s ev_z) (op ez (op ez cnil)) = ccs (cat_op cat_nil) ccz.
same : peano -> peano -> type.
same/refl : {n : peano} same n n.
eq1 : same (succ (succ zero)) (succ (succ zero)) = same/refl _.
