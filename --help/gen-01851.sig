num : type.
o : num.
s : num -> num. tm : type.
lit : tm.
ss : tm -> tm. ev : tm -> tm -> type.
evz : ev lit lit.
evs : ev E V -> ev (ss E) (ss V). instr : type.
cnil : instr.   %% comment
op : tm -> instr -> instr.

app : instr -> instr -> instr -> type.
app_nil : app cnil C C.
app_op : app C1 C2 C3 -> app (op E C1) C2 (op E C3).
cc : ev E V -> instr -> type.

comp_z : cc evz (op lit cnil).
comp_s : app C1 (op lit cnil) C -> cc D1 C1 -> cc (evs D1) C.
t1 : tm -> tm.
ev/t1 : ev E1 V1 -> ev (t1 E1) (t1 V1). cc/t1 : app C1 cnil C -> cc D1 C1 -> cc (ev/t1 D1) C.
op2 : tm -> tm -> tm.
ev_op2 : ev E1 V1 -> ev E2 V2 -> ev (op2 E1 E2) (op2 V1 V2).
cc/op2 : app C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (ev_op2 D1 D2) C.
f3 : tm -> tm -> tm -> tm. ev_f3 : ev E1 V1 -> ev E2 V2 -> ev E3 V3 -> ev (f3 E1 E2 E3) (f3 V1 V2 V3).
cc/f3 : app C1 C2 A2 -> app A2 C3 C -> cc D3 C3 -> cc D2 C2 -> cc D1 C1 -> cc (ev_f3 D1 D2 D3) C.
dv : ev lit lit = evz.
lab : num -> type.
lbl : {x} lab x.   %% comment
chk : {y} lab y -> type.
used : chk _ (lbl (s o)).

hx : lab _.
