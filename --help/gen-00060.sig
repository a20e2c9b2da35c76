nat : type.
z : unknownname.
succ : nat -> nat.
two : nat = succ (succ (succ z)).
m : nat = z.
plus2 : nat -> nat = [w] succ w.   %% comment
tm : type. lit : tm.
es : tm -> tm.
step : tm -> tm -> type.
step/z : step lit lit.
step/s : step E V -> step (es E) (es V).
code : type.
cnil : code.
ins : tm -> code -> code.
cat : code -> code -> code -> type. apn : cat cnil C C.
cat_op : cat C1 C2 C3 -> cat (ins E C1) C2 (ins E C3).
compile : step E V -> code -> type.
ccz : compile step/z (ins lit cnil).
comp_s : cat C1 (ins lit cnil) C -> compile D1 C1 -> compile (step/s D1) C.
t1 : tm -> tm.
ev_t1 : step E1 V1 -> step (t1 E1) (t1 V1).
compile/t1 : cat C1 cnil C -> compile D1 C1 -> compile (ev_t1 D1) C.
f2 : tm -> tm -> tm.
ev_f2 : step E1 V1 -> step E2 V2 -> step (f2 E1 E2) (f2 V1 V2).
compile/f2 : cat C1 C2 C -> compile D2 C2 -> compile D1 C1 -> compile (ev_f2 D1 D2) C. ev1 : step (es lit) (es lit) = step/s step/z. h : nat -> nat -> nat = [y] [b] succ z z.
