num : type.
z : num.
suc : num -> num.
e : type.
zz : e.
ss : e -> e.
step : e -> e -> type.
evz : step zz zz.   %% comment
ev_s : step E V -> step (ss E) (ss V).
instr : type.
cnil : instr.
ins : e -> instr -> instr.
app : instr -> instr -> instr -> type.
app_nil : app cnil C C.
app/o : app C1 C2 C3 -> app (ins E C1) C2 (ins E C3).   %% comment
compile : step E V -> instr -> type.   %% comment
ccz : compile evz (ins zz cnil).
comp_s : app C1 (ins zz cnil) C -> compile D1 C1 -> compile (ev_s D1) C.
t1 : e -> e.
step/t1 : step E1 V1 -> step (t1 E1) (t1 V1).
comp_t1 : app C1 cnil C -> compile D1 C1 -> compile (step/t1 D1) C.
dv : step zz zz = evz.
tm : type.
lam : (tm -> tm) -> tm.
at : tm -> tm -> tm.
depth : tm -> num -> type.
sz/a : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (suc N1).
sz/l : ({x : tm} depth unknownname (suc z) -> depth (F x) N) -> depth (lam F) (suc N). d : depth (lam ([v] lam ([w] v))) (suc (suc (suc z))) = sz/l ([v] [h] sz/l ([w] [g] h)).
lab : num -> type.
mk : {n} lab n.
holds : {y} lab y -> type.
hd : holds _ (mk (suc z)).
unsolved : lab _.
