num : type.
nz : num.   %% comment
succ : num -> num.
exp : type.
lit : exp.
ss : exp -> exp. step : exp -> exp -> type.
ev_z : step lit lit.
ev_s : step E V -> step (ss E) (ss V).
prog : type.
halt : prog.
push : exp -> prog -> prog.
cat : prog -> prog -> prog -> type.
cat_nil : cat halt C C.
apo : cat C1 C2 C3 -> cat (push E C1) C2 (push E C3).
comp : {a : exp} {v : exp} step a v -> prog -> type.
ccz : comp _ _ ev_z (push lit halt).
ccs : cat C1 (push lit halt) C -> comp _ _ D1 C1 -> comp _ _ (ev_s D1) C.
t1 : exp -> exp.
ev_t1 : step E1 V1 -> step (t1 E1) (t1 V1).
comp_t1 : cat C1 halt C -> comp _ _ D1 C1 -> comp _ _ (ev_t1 D1) C.
t2 : exp -> exp -> exp.   %% comment
step/t2 : step E1 V1 -> step E2 V2 -> step (t2 E1 E2) (t2 V1 V2).
comp_t2 : cat C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (step/t2 D1 D2) C.
f3 : exp -> exp -> exp -> exp.
step/f3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (f3 E1 E2 E3) (f3 V1 V2 V3).   %% comment
comp_f3 : cat C1 C2 A2 -> cat A2 C3 C -> comp _ _ D3 C3 -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (step/f3 D1 D2 D3) C.
run : step lit lit = ev_z.
eq : num -> num -> type.
refl : eq N N. q : eq nz nz = refl.
q2 : eq (succ nz) (succ nz) = refl.
