%% random signature, 26 declarations
nn : type.
nz : nn.
ns : nn -> nn.
f : nn -> nn = [x] ns (ns (ns x)).
e : type. lit : e.
ss : e -> e.
ev : e -> e -> type.
ev/z : ev lit lit.
ev/s : ev E V -> ev (ss E) (ss V).
prog : type.
cnil : prog.
op : e -> prog -> prog. app : prog -> prog -> prog -> type.
apn : app cnil C C. app_op : app C1 C2 C3 -> app (op E C1) C2 (op E C3).
comp : {a : e} {b : e} ev a b -> prog -> type.
ccz : comp _ _ ev/z (op lit cnil).

comp_s : app C1 (op lit cnil) C -> comp _ _ D1 C1 -> comp _ _ (ev/s D1) C.
f1 : e -> e.
ev_f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).
comp/f1 : app C1 cnil C -> comp _ _ D1 C1 -> comp _ _ (ev_f1 D1) C.
f2 : e -> e -> e.
ev_f2 : ev E1 V1 -> ev E2 V2 -> ev (f2 E1 E2) (f2 V1 V2).
comp/f2 : app C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev_f2 D1 D2) C.
dv : ev (ss (ss lit)) (ss (ss lit)) = ev/s (ev/s ev/z).
