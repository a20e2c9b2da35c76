%% random signature, 35 declarations
nn : type.
nz : nn.
suc : nn -> nn.
two : nn = suc (suc (suc nz)).
plus2 : nn -> nn = [b] suc (suc (suc b)). tm : type.
lit : tm.
ss : tm -> tm.
ev : tm -> tm -> type.
ev/z : ev lit lit.
ev_s : ev E V -> ev (ss E) (ss V).
prog : type.   %% comment
cnil : prog.
ins : tm -> prog -> prog.
app : prog -> prog -> prog -> type.

apn : app cnil C C.
app/o : app C1 C2 C3 -> app (ins E C1) C2 (ins E C3).

cc : ev E V -> prog -> type.
ccz : cc ev/z (ins lit cnil).
comp_s : app C1 (ins lit cnil) C -> cc D1 C1 -> cc (ev_s D1) C.
f1 : tm -> tm.
ev_f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).
cc/f1 : app C1 cnil C -> cc D1 C1 -> cc (ev_f1 D1) C.
op2 : tm -> tm -> tm.
ev/op2 : ev E1 V1 -> ev E2 V2 -> ev (op2 E1 E2) (op2 V1 V2).
comp_op2 : app C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (ev/op2 D1 D2) C. ev1 : ev lit lit = ev/z.
id : nn -> nn -> type.
id/refl : {n : nn} id n n.
pf : id nz nz = id/refl _.
e : id (suc nz) (suc nz) = id/refl _.
eq1 : id (suc two) (suc (suc (suc (suc nz)))) = id/refl _.
p : nn -> type.   %% comment
isc : p (suc nz).
pd : p (suc nz) = isc.
