num : type.
o : num.
suc : num -> num. tm : type.

ez : tm. ss : tm -> tm.
step : tm -> tm -> type.
evz : step ez ez.
evs : step E V -> step (ss E) (ss V).
prog : type.
cnil : prog.
op : tm -> prog -> prog.

cat : prog -> prog -> prog -> type.
cat_nil : cat cnil C C.
cat_op : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3).
compile : {e : tm} {b : tm} step e b -> prog -> type.
compile/z : compile _ _ evz (op ez cnil).
ccs : cat C1 (op ez cnil) C -> compile _ _ D1 C1 -> compile _ _ (evs D1) C.
f1 : tm -> tm.
ev_f1 : step E1 V1 -> step (f1 E1) (f1 V1).
compile/f1 : cat C1 cnil C -> compile _ _ D1 C1 -> compile _ _ (ev_f1 D1) C.
f2 : tm -> tm -> tm.
ev_f2 : step E1 V1 -> step E2 V2 -> step (f2 E1 E2) (f2 V1 V2).
comp_f2 : cat C1 C2 C -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (ev_f2 D1 D2) C.
t3 : tm -> tm -> tm -> tm.
step/t3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (t3 E1 E2 E3) (t3 V1 V2 V3).
comp_t3 : cat C1 C2 A2 -> cat A2 C3 C -> compile _ _ D3 C3 -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (step/t3 D1 D2 D3) C.
dv : step (ss (ss ez)) (ss (ss ez)) = evs (evs evz).
id : num -> num -> type.
rf : {m : num} id m m.

pf : id (suc (suc o)) (suc (suc o)) = rf _.
eq1 : id (suc (suc (suc (suc o)))) (suc (suc (suc (suc o)))) = rf (suc (suc (suc (suc o)))).
