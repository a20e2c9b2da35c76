nat : type.

o : nat.
ns : nat -> nat. three : nat = ns o.
tm : type.
lit : tm.
inc : tm -> tm.
eval : tm -> tm -> type.
evz : eval lit lit.
ev_s : eval E V -> eval (inc E) (inc V).
code : type.
halt : code.
op : tm -> code -> code.

app : code -> code -> code -> type.
apn : app halt C C.   %% comment
app_op : app C1 C2 C3 -> app (op E C1) C2 (op E C3).
compile : eval E V -> code -> type.
comp_z : compile evz (op lit halt).
comp_s : app C1 (op lit halt) C -> compile D1 C1 -> compile (ev_s D1) C.
op1 : tm -> tm.
eval/op1 : eval E1 V1 -> eval (op1 E1) (op1 V1).
compile/op1 : app C1 halt C -> compile D1 C1 -> compile (eval/op1 D1) C.
f2 : tm -> tm -> tm.
ev_f2 : eval E1 V1 -> eval E2 V2 -> eval (f2 E1 E2) (f2 V1 V2).
comp_f2 : app C1 C2 C -> compile D2 C2 -> compile D1 C1 -> compile (ev_f2 D1 D2) C.
op3 : tm -> tm -> tm -> tm.
ev_op3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (op3 E1 E2 E3) (op3 V1 V2 V3). comp_op3 : app C1 C2 A2 -> app A2 C3 C -> compile D3 C3 -> compile D2 C2 -> compile D1 C1 -> compile (ev_op3 D1 D2 D3) C.
ev1 : eval (inc lit) (inc lit) = ev_s evz. cmp : compile (ev_s evz) (op lit (op lit halt)) = comp_s (app_op apn) comp_z.
tm2 : type.

lam : (tm2 -> tm2) -> tm2.
at : tm2 -> tm2 -> tm2.
depth : tm2 -> nat -> type.

sz/a : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (ns N1).
sl : ({x} depth x (ns o) -> depth (F x) N) -> depth (lam F) (ns N).
ex : depth (lam ([v] at (lam ([q] q)) v)) (ns (ns (ns three))) = sl ([v] [k] sz/a (sl ([q] [g] g)) k).
