nn : type.
nz : nn.
suc : nn -> nn. tm : type.
lit : tm.
ss : tm -> tm.
step : tm -> tm -> type.
step/z : step lit lit. evs : step E V -> step (ss E) (ss V).
instr : type.
cnil : instr.
op : tm -> instr -> instr.
app : instr -> instr -> instr -> type.   %% comment
apn : app cnil C C.
apo : app C1 C2 C3 -> app (op E C1) C2 (op E C3).
compile : {e : tm} {b : tm} step e b -> instr -> type.
comp_z : compile _ _ step/z (op lit cnil).
compile/s : app C1 (op lit cnil) C -> compile _ _ D1 C1 -> compile _ _ (evs D1) C.
t1 : tm -> tm. step/t1 : step E1 V1 -> step (t1 E1) (t1 V1).
compile/t1 : app C1 cnil C -> compile _ _ D1 C1 -> compile _ _ (step/t1 D1) C.
ev1 : step (ss (ss lit)) (ss (ss lit)) = evs (evs step/z).
id : nn -> nn -> type.
refl : id N N. e : id (suc (suc (suc nz))) (suc (suc (suc nz))) = refl.
q : id (suc (suc (suc nz))) (suc (suc (suc nz))) = refl.
pf : id (suc (suc (suc nz))) (suc (suc (suc nz))) = refl.
tag : nn -> type.
lbl : {x} tag x.

holds : {m} tag m -> type.
used : holds _ (lbl (suc nz)).
