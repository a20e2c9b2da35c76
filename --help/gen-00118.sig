%% random signature, 29 declarations
nn : type.
zero : nn.   %% comment
succ : nn -> nn.
tm : type. zz : tm. ss : tm -> tm.
step : tm -> tm -> type. ev_z : step zz zz.
step/s : step E V -> step (ss E) (ss V).
prog : type.
cnil : prog.
ins : tm -> prog -> prog.   %% comment
cat : prog -> prog -> prog -> type.
apn : cat cnil C C.
cat_op : cat C1 C2 C3 -> cat (ins E C1) C2 (ins E C3).
compile : {a : tm} {v : tm} step a v -> prog -> type.   %% comment
comp_z : compile _ _ ev_z (ins zz cnil).
comp_s : cat C1 (ins zz cnil) C -> compile _ _ D1 C1 -> compile _ _ (step/s D1) C. t1 : tm -> tm.
step/t1 : step E1 V1 -> step (t1 E1) (t1 V1).
compile/t1 : cat C1 cnil C -> compile _ _ D1 C1 -> compile _ _ (step/t1 D1) C.
t2 : tm -> tm -> tm.
ev_t2 : step E1 V1 -> step E2 V2 -> step (t2 E1 E2) (t2 V1 V2).
comp_z : compile _ _ ev_z (ins zz cnil).
comp_t2 : cat C1 C2 C -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (ev_t2 D1 D2) C.
run : step zz zz = ev_z.
eq : nn -> nn -> type. refl : {n : nn} eq n n.
pf : eq (succ (succ (succ (succ zero)))) (succ (succ (succ (succ zero)))) = refl _.
