nat : type.
o : nat.
ns : nat -> nat.

one : nat = ns (ns (ns o)).
plus2 : nat -> nat = [v : nat] ns v.
inc : nat -> nat = [y] ns (plus2 y).
tm : type.
zz : tm.
ss : tm -> tm.
step : tm -> tm -> type. ev_z : step zz zz.

step/s : step E V -> step (ss E) (ss V).
code : type.

cnil : code.
push : tm -> code -> code.
conc : code -> code -> code -> type.
apn : conc cnil C C.
conc/o : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).
cc : step E V -> code -> type.
ccz : cc ev_z (push zz cnil).
comp_s : conc C1 (push zz cnil) C -> cc D1 C1 -> cc (step/s D1) C.

op1 : tm -> tm.
step/op1 : step E1 V1 -> step (op1 E1) (op1 V1).
comp_op1 : conc C1 cnil C -> cc D1 C1 -> cc (step/op1 D1) C. op2 : tm -> tm -> tm.   %% comment
ev_op2 : step E1 V1 -> step E2 V2 -> step (op2 E1 E2) (op2 V1 V2).
cc/op2 : conc C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (ev_op2 D1 D2) C.
run : step (ss (ss zz)) (ss (ss zz)) = step/s (step/s ev_z). eq : nat -> nat -> type.
rf : eq N N. e : eq (ns o) (ns o) = rf.
