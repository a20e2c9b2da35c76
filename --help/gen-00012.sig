nat : type. nz : nat.
succ : nat -> nat.   %% comment
tm : type.
lit : tm.
es : tm -> tm.
ev : tm -> tm -> type.
ev_z : ev lit lit.
ev/s : ev E V -> ev (es E) (es V).
prog : type.
cnil : prog.
op : tm -> prog -> prog.
cat : prog -> prog -> prog -> type.
cat/n : cat cnil C C.
cat_op : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3).
comp : ev E V -> prog -> type.
ccz : comp ev_z (op lit cnil).
comp_s : cat C1 (op lit cnil) C -> comp D1 C1 -> comp (ev/s D1) C.
f1 : tm -> tm.
ev/f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).
comp_f1 : cat C1 cnil C -> comp D1 C1 -> comp (ev/f1 D1) C.
op2 : tm -> tm -> tm.
ev_op2 : ev E1 V1 -> ev E2 V2 -> ev (op2 E1 E2) (op2 V1 V2).
comp/op2 : cat C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (ev_op2 D1 D2) C.
ev1 : ev (es (es lit)) (es (es lit)) = ev/s (ev/s ev_z).   %% comment
same : nat -> nat -> type.
rf : same N N. e : same (succ (succ (succ (succ nz)))) (succ (succ (succ nz))) = rf.
q : same (succ (succ nz)) (succ (succ nz)) = rf.
pf : same nz nz = rf.
