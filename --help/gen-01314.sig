%% random signature, 30 declarations
num : type. nz : num.

succ : num -> num.
one : num = nz.
m : num = succ (succ (succ one)). m2 : num = one.

add : num -> num = [b] succ (succ b).
inc : num -> num = [v] succ (succ (succ v)).
exp : type.
lit : exp.
inc2 : exp -> exp.
step : exp -> exp -> type.
ev_z : step lit lit.
step/s : step E V -> step (inc2 E) (inc2 V).
instr : type.
cnil : instr.
ins : exp -> instr -> instr.
app : instr -> instr -> instr -> type.
app/n : app cnil C C.
apo : app C1 C2 C3 -> app (ins E C1) C2 (ins E C3). comp : {e : exp} {v : exp} step e v -> instr -> type.
comp/z : comp _ _ ev_z (ins lit cnil).
ccs : app C1 (ins lit cnil) C -> comp _ _ D1 C1 -> comp _ _ (step/s D1) C.
t1 : exp -> exp. ev_t1 : step E1 V1 -> step (t1 E1) (t1 V1). comp/t1 : app C1 cnil C -> comp _ _ D1 C1 -> comp _ _ (ev_t1 D1) C.
f2 : exp -> exp -> exp.
ev_f2 : step E1 V1 -> step E2 V2 -> step (f2 E1 E2) (f2 V1 V2).
comp_f2 : app C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev_f2 D1 D2) C.
dv : step lit lit = ev_z.
