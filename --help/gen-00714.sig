nn : type.   %% comment
zero : nn.
succ : nn -> nn.   %% comment
sum : nn -> nn -> nn -> type.
pz : sum zero N N.
ps : sum M N P -> sum (succ M) N (succ P).
pf : sum zero (succ zero) (succ zero) = pz.
tm : type.
zz : tm.
inc : tm -> tm.
step : tm -> tm -> type.
evz : step zz zz.
ev_s : step E V -> step (inc E) (inc V).
prog : type.
cnil : prog.
ins : tm -> prog -> prog.
app : prog -> prog -> prog -> type.
app/n : app cnil C C.
app_op : app C1 C2 C3 -> app (ins E C1) C2 (ins E C3).
compile : {a : tm} {b : tm} step a b -> prog -> type.
ccz : compile _ _ evz (ins zz cnil).
compile/s : app C1 (ins zz cnil) C -> compile _ _ D1 C1 -> compile _ _ (ev_s D1) C.
op1 : tm -> tm.
step/op1 : step E1 V1 -> step (op1 E1) (op1 V1). comp_op1 : app C1 cnil C -> compile _ _ D1 C1 -> compile _ _ (step/op1 D1) C. run : step (inc zz) (inc zz) = ev_s evz.
cd : compile _ _ (ev_s evz) (ins zz (ins zz cnil)) = compile/s (app_op app/n) ccz.
