%% random signature, 39 declarations
nn : type.
z : nn.
suc : nn -> nn.
tm : type. ez : tm.
inc : tm -> tm.
step : tm -> tm -> type.
ev_z : step ez ez. step/s : step E V -> step (inc E) (inc V).
code : type.
cnil : code.
ins : tm -> code -> code.
app : code -> code -> code -> type.

app/n : app cnil C C.
apo : app C1 C2 C3 -> app (ins E C1) C2 (ins E C3). cc : step E V -> code -> type.   %% comment
comp_z : cc ev_z (ins ez cnil).
ccs : app C1 (ins ez cnil) C -> cc D1 C1 -> cc (step/s D1) C.
t1 : tm -> tm.
step/t1 : step E1 V1 -> step (t1 E1) (t1 V1).
cc/t1 : app C1 cnil C -> cc D1 C1 -> cc (step/t1 D1) C.
f2 : tm -> tm -> tm. ev_f2 : step E1 V1 -> step E2 V2 -> step (f2 E1 E2) (f2 V1 V2).
comp_f2 : app C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (ev_f2 D1 D2) C.

op3 : tm -> tm -> tm -> tm.
step/op3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (op3 E1 E2 E3) (op3 V1 V2 V3).
cc/op3 : app C1 C2 A2 -> app A2 C3 C -> cc D3 C3 -> cc D2 C2 -> cc D1 C1 -> cc (step/op3 D1 D2 D3) C.
ev1 : step ez ez = ev_z.

compiled : cc ev_z (ins ez cnil) = comp_z.
exp : type.
lam : (exp -> exp) -> exp.
at : exp -> exp -> exp.
depth : exp -> nn -> type.
sa : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (suc N1).
sl : ({y : exp} depth y (suc z) -> depth (F y) N) -> depth (lam F) (suc N).
ex_t : exp = lam ([v] v).
sz1 : depth ex_t (suc z) = sl ([v] [h] h).
sz1'2 : depth (lam ([v] v)) (suc (suc z)) = sl ([v] [h] h).
ex : depth (lam ([v] at v v)) (suc (suc z)) = sl ([v] [h] sa h h).
