%% random signature, 35 declarations
num : type.   %% comment
o : num.
s : num -> num.
two : num = o.
dbl : num -> num = [a : num] s (s a).
list : num -> type.
vn : list o.
cons : num -> list N' -> list (s N').
pair : list (s two) = cons o vn. exp : type.
lit : exp.
es : exp -> exp. ev : exp -> exp -> type.
ev_z : ev lit lit.
ev_s : ev E V -> ev (es E) (es V).
instr : type. done : instr.   %% comment
ins : exp -> instr -> instr.
cat : instr -> instr -> instr -> type.
cat_nil : cat done C C.
apo : cat C1 C2 C3 -> cat (ins E C1) C2 (ins E C3).
compile : ev E V -> instr -> type.
ccz : compile ev_z (ins lit done).
comp_s : cat C1 (ins lit done) C -> compile D1 C1 -> compile (ev_s D1) C.
op1 : exp -> exp.
ev_op1 : ev E1 V1 -> ev (op1 E1) (op1 V1).
comp_op1 : cat C1 done C -> compile D1 C1 -> compile (ev_op1 D1) C. ev1 : ev (es lit) (es lit) = ev_s ev_z.
tm : type.
fn : (tm -> tm) -> tm.
at : tm -> tm -> tm.
depth : tm -> num -> type.
sa : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (s N1).
sl : ({x} depth x (s o) -> depth (F x) N) -> depth (fn F) (s N).
sz1 : depth (fn ([v] at v v)) (s (s (s two))) = sl ([v] [h] sa h h).
