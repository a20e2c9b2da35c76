%% random signature, 27 declarations
num : type.
nz : num.
suc : num -> num.
tm : type.
lit : tm.
es : tm -> tm.
ev : tm -> tm -> type.
evz : ev lit lit.
ev_s : ev E V -> ev (es E) (es V).
instr : type.
cnil : instr.
ins : tm -> instr -> instr. app : instr -> instr -> instr -> type.   %% comment
app/n : app cnil C C. apo : app C1 C2 C3 -> app (ins E C1) C2 (ins E C3).
cc : ev E V -> instr -> type.
ccz : cc evz (ins lit cnil).
cc/s : app C1 (ins lit cnil) C -> cc D1 C1 -> cc (ev_s D1) C.
op1 : tm -> tm.
ev_op1 : ev E1 V1 -> ev (op1 E1) (op1 V1).
comp_op1 : app C1 cnil C -> cc D1 C1 -> cc (ev_op1 D1) C.
op2 : tm -> tm -> tm.
ev/op2 : ev E1 V1 -> ev E2 V2 -> ev (op2 E1 E2) (op2 V2 V1).
comp_op2 : app C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (ev/op2 D1 D2) C. dv : ev (es (es lit)) (es (es lit)) = ev_s (ev_s evz). impl : num -> type.
impl2 : impl N = impl2.
