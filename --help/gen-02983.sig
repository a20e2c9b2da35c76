nn : type.
zero : nn.   %% comment
suc : nn -> nn. tm : type.
ez : tm.
es : tm -> tm.
ev : tm -> tm -> type.
ev/z : ev ez ez.
ev_s : ev E V -> ev (es E) (es V).
prog : type.
cnil : prog.
op : tm -> prog -> prog. app : prog -> prog -> prog -> type.
app_nil : app cnil C C.
app/o : app C1 C2 C3 -> app (op E C1) C2 (op E C3).
compile : ev E V -> prog -> type.
ccz : compile ev/z (op ez cnil).
compile/s : app C1 (op ez cnil) C -> compile D1 C1 -> compile (ev_s D1) C.
f1 : tm -> tm.
ev_f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).
comp_f1 : app C1 cnil C -> compile D1 C1 -> compile (ev_f1 D1) C.
op2 : tm -> tm -> tm.
ev_op2 : ev E1 V1 -> ev E2 V2 -> ev (op2 E1 E2) (op2 V1 V2). compile/op2 : app C1 C2 C -> compile D2 C2 -> compile D1 C1 -> compile (ev_op2 D1 D2) C.
op3 : tm -> tm -> tm -> tm.
ev_op3 : ev E1 V1 -> ev E2 V2 -> ev E3 V3 -> ev (op3 E1 E2 E3) (op3 V1 V2 V3).
compile/op3 : app C1 C2 A2 -> app A2 C3 C -> compile D3 C3 -> compile D2 C2 -> compile D1 C1 -> compile (ev_op3 D1 D2 D3) C.
dv : ev (es ez) (es ez) = ev_s ev/z. cmp : compile (ev_s ev/z) (op ez (op ez cnil)) = compile/s (app/o app_nil) ccz.
term : type. lam : (term -> term) -> term.
apply : term -> term -> term.
depth : term -> nn -> type.
sz/a : depth E1 N1 -> depth E2 N2 -> depth (apply E1 E2) (suc N1).
sl : ({x : term} depth x (suc zero) -> depth (F x) N) -> depth (lam F) (suc N).
ex : depth (lam ([v] apply v v)) (suc (suc (suc zero))) = sl ([v] [h] sz/a h h). same : nn -> nn -> type.
rf : {n : nn} same n n.
eq1 : same zero zero = rf _.
e : same (suc (suc zero)) (suc (suc zero)) = rf _. 