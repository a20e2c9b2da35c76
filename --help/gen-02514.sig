peano : type.

nz : peano.
suc : peano -> peano. add : peano -> peano = [a] suc (suc (suc a)).
tm : type.
ez : tm.
ss : tm -> tm.   %% comment
eval : tm -> tm -> type. ev_z : eval ez ez.
ev_s : eval E V -> eval (ss E) (ss V).
prog : type.
cnil : prog.
op : tm -> prog -> prog. app : prog -> prog -> prog -> type.
apn : app cnil C C.
apo : app C1 C2 C3 -> app (op E C1) C2 (op E C3).
compile : eval E V -> prog -> type.
compile/z : compile ev_z (op ez cnil).
comp_s : app C1 (op ez cnil) C -> compile D1 C1 -> compile (ev_s D1) C.
f1 : tm -> tm.
ev_f1 : eval E1 V1 -> eval (f1 E1) (f1 V1).
compile/f1 : app C1 cnil C -> compile D1 C1 -> compile (ev_f1 D1) C.
op2 : tm -> tm -> tm.

ev_op2 : eval E1 V1 -> eval E2 V2 -> eval (op2 E1 E2) (op2 V1 V2).

comp_op2 : app C1 C2 C -> compile D2 C2 -> compile D1 C1 -> compile (ev_op2 D1 D2) C.
run : eval (ss ez) (ss ez) = ev_s ev_z.
