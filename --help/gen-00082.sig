%% random signature, 33 declarations
nn : type.
o : nn.
ns : nn -> nn.
e : type.
ez : e.
es : e -> e.
step : e -> e -> type.
ev_z : step ez ez.
evs : step E V -> step (es E) (es V).
prog : type.
halt : prog. op : e -> prog -> prog.
app : prog -> prog -> prog -> type.
app_nil : app halt C C.
app/o : app C1 C2 C3 -> app (op E C1) C2 (op E C3).   %% comment
comp : step E V -> prog -> type. comp/z : comp ev_z (op ez halt).
comp/s : app C1 (op ez halt) C -> comp D1 C1 -> comp (evs D1) C.
t1 : e -> e.
step/t1 : step E1 V1 -> step (t1 E1) (t1 V1).
comp_t1 : app C1 halt C -> comp D1 C1 -> comp (step/t1 D1) C.
t2 : e -> e -> e.
ev_t2 : step E1 V1 -> step E2 V2 -> step (t2 E1 E2) (t2 V1 V2). comp_t2 : app C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (ev_t2 D1 D2) C.
dv : step (es (es ez)) (es (es ez)) = evs (evs ev_z).
tm : type.
fn : (tm -> tm) -> tm.
apply : tm -> tm -> tm.
depth : tm -> nn -> type.
sa : depth E1 N1 -> depth E2 N2 -> depth (apply E1 E2) (ns N1).
depth/lam : ({y : tm} depth y (ns o) -> depth (F y) N) -> depth (fn F) (ns N). idt : tm = fn ([v] fn ([w] v)).
ex : depth idt (ns (ns (ns (ns o)))) = depth/lam ([v] [h] depth/lam ([w] [g] h)).
