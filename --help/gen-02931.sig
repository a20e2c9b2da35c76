nat : type.
z : nat.

ns : nat -> nat.
two : nat = ns (ns (ns z)).
c : nat = ns (ns z).
one : nat = ns (ns (ns z)).
add : nat -> nat = [w] ns (ns (ns w)).
exp : type.
ez : exp. ss : exp -> exp.
step : exp -> exp -> type.
ev_z : step ez ez.
evs : step E V -> step (ss E) (ss V). instr : type.
done : instr.
op : exp -> instr -> instr.
app : instr -> instr -> instr -> type.
app/n : app done C C. app_op : app C1 C2 C3 -> app (op E C1) C2 (op E C3).
cc : {a : exp} {v : exp} step a v -> instr -> type.
cc/z : cc _ _ ev_z (op ez done). ccs : app C1 (op ez done) C -> cc _ _ D1 C1 -> cc _ _ (evs D1) C.
op1 : exp -> exp.
ev_op1 : step E1 V1 -> step (op1 E1) (op1 E1).
comp_op1 : app C1 done C -> cc _ _ D1 C1 -> cc _ _ (ev_op1 D1) C.
t2 : exp -> exp -> exp. step/t2 : step E1 V1 -> step E2 V2 -> step (t2 E1 E2) (t2 V1 V2).
comp_t2 : app C1 C2 C -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (step/t2 D1 D2) C.   %% comment
t3 : exp -> exp -> exp -> exp.
step/t3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (t3 E1 E2 E3) (t3 V1 V2 V3).
comp_t3 : app C1 C2 A2 -> app A2 C3 C -> cc _ _ D3 C3 -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (step/t3 D1 D2 D3) C.
ev1 : step ez ez = ev_z.
cmp : cc _ _ ev_z (op ez done) = cc/z.
exp2 : type.
lam : (exp2 -> exp2) -> exp2.
ap : exp2 -> exp2 -> exp2.
depth : exp2 -> nat -> type.

depth/ap : depth E1 N1 -> depth E2 N2 -> depth (ap E1 E2) (ns N1).
depth/lam : ({x : exp2} depth x (ns z) -> depth (F x) N) -> depth (lam F) (ns N).
term1 : exp2 = lam ([v] ap (lam ([q] q)) v).
sz1 : depth term1 two = depth/lam ([v] [k] depth/ap (depth/lam ([q] [g] g)) k).
ex : depth (lam ([y] ap y y)) (ns (ns (ns z))) = depth/lam ([y] [k] depth/ap k k).
impl : nat -> type.
impl2 : impl N = impl2.
