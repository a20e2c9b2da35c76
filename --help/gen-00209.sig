%% random signature, 31 declarations
nat : type.
zero : nat.
ns : nat -> nat.
c : nat = ns (ns zero).
three : nat = ns zero.
dbl : nat -> nat = [w] ns (ns (ns w)).
exp : type.
lit : exp.
ss : exp -> exp.
step : exp -> exp -> type.
step/z : step lit lit.
ev_s : step E V -> step (ss E) (ss V).
prog : type.
done : prog.
push : exp -> prog -> prog.
app : prog -> prog -> prog -> type.
app_nil : app done C C.
apo : app C1 C2 C3 -> app (push E C1) C2 (push E C3).
cc : step E V -> prog -> type.
comp_z : cc step/z (push lit done).
cc/s : app C1 (push lit done) C -> cc D1 C1 -> cc (ev_s D1) C.
f1 : exp -> exp.

step/f1 : step E1 V1 -> step (f1 E1) (f1 E1).

cc/f1 : app C1 done C -> cc D1 C1 -> cc (step/f1 D1) C.
op2 : exp -> exp -> exp.
step/op2 : step E1 V1 -> step E2 V2 -> step (op2 E1 E2) (op2 V1 V2).
cc/op2 : app C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (step/op2 D1 D2) C.
f3 : exp -> exp -> exp -> exp.
step/f3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (f3 E1 E2 E3) (f3 V1 V2 V3).
comp_f3 : app C1 C2 A2 -> app A2 C3 C -> cc D3 C3 -> cc D2 C2 -> cc D1 C1 -> cc (step/f3 D1 D2 D3) C. ev1 : step (ss (ss lit)) (ss (ss lit)) = ev_s (ev_s step/z).
