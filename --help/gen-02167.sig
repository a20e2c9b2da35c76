num : type.
z : num.
suc : num -> num.
m : num = suc z. three : num = suc (suc (suc (suc z))).
plus2 : num -> num = [x] suc (suc (suc x)).
exp : type.
lit : exp.
inc : exp -> exp. ev : exp -> exp -> type.

ev_z : ev lit lit.
evs : ev E V -> ev (inc E) (inc V).
instr : type.
halt : instr.
push : exp -> instr -> instr.
cat : instr -> instr -> instr -> type.
cat_nil : cat halt C C.
cat_op : cat C1 C2 C3 -> cat (push E C1) C2 (push E C3).
cc : ev E V -> instr -> type.
cc/z : cc ev_z (push lit halt).
cc/s : cat C1 (push lit halt) C -> cc D1 C1 -> cc (evs D1) C.
op1 : exp -> exp.
ev/op1 : ev E1 V1 -> ev (op1 E1) (op1 V1).
comp_op1 : cat C1 halt C -> cc D1 C1 -> cc (ev/op1 D1) C.

f2 : exp -> exp -> exp. ev/f2 : ev E1 V1 -> ev E2 V2 -> ev (f2 E1 E2) (f2 V2 V1).
cc/f2 : cat C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (ev/f2 D1 D2) C.
f3 : exp -> exp -> exp -> exp.
ev_f3 : ev E1 V1 -> ev E2 V2 -> ev E3 V3 -> ev (f3 E1 E2 E3) (f3 V1 V2 V3).
comp_f3 : cat C1 C2 A2 -> cat A2 C3 C -> cc D3 C3 -> cc D2 C2 -> cc D1 C1 -> cc (ev_f3 D1 D2 D3) C.
run : ev (inc lit) (inc lit) = evs ev_z.
exp2 : type.
abs : (exp2 -> exp2) -> exp2.
apply : exp2 -> exp2 -> exp2.
sz : exp2 -> num -> type. sz/a : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (suc N1).
sz/l : ({x} sz x (suc z) -> sz (F x) N) -> sz (abs F) (suc N).
ex : sz (abs ([v] v)) (suc (suc z)) = sz/l ([v] [h] h). 