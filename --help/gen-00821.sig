nat : type.
z : nat.   %% comment
suc : nat -> nat.
f : nat -> nat = [x] suc (suc x).
inc : nat -> nat = [b] suc (suc (suc b)).
exp : type.
lit : exp.
inc2 : exp -> exp.
step : exp -> exp -> type.
ev_z : step lit lit.
evs : step E V -> step (inc2 E) (inc2 V).
prog : type.
halt : prog.
ins : exp -> prog -> prog.
cat : prog -> prog -> prog -> type.
cat_nil : cat halt C C.
apo : cat C1 C2 C3 -> cat (ins E C1) C2 (ins E C3).
cc : {e : exp} {b : exp} step e b -> prog -> type.
ccz : cc _ _ ev_z (ins lit halt).
comp_s : cat C1 (ins lit halt) C -> cc _ _ D1 C1 -> cc _ _ (evs D1) C.
op1 : exp -> exp.
ev_op1 : step E1 V1 -> step (op1 E1) (op1 V1).
comp_op1 : cat C1 halt C -> cc _ _ D1 C1 -> cc _ _ (ev_op1 D1) C.
run : step (inc2 (inc2 lit)) (inc2 (inc2 lit)) = evs (evs ev_z).
