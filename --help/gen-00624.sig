nn : type.
z : nn.
s : nn -> nn.
c : nn = s (s (s (s z))).
add : nn -> nn = [w] s w.
add2 : nn -> nn = [b] s (s (s b)).
tm : type.
lit : tm.
inc : tm -> tm.
ev : tm -> tm -> type.
ev_z : ev lit lit.
ev/s : ev E V -> ev (inc E) (inc V).   %% comment
prog : type.
cnil : prog.
ins : tm -> prog -> prog.
conc : prog -> prog -> prog -> type.   %% comment
conc/n : conc cnil C C.
conc_op : conc C1 C2 C3 -> conc (ins E C1) C2 (ins E C3).
comp : {a : tm} {v : tm} ev a v -> prog -> type.
ccz : comp _ _ ev_z (ins lit cnil).
comp/s : conc C1 (ins lit cnil) C -> comp _ _ D1 C1 -> comp _ _ (ev/s D1) C.
op1 : tm -> tm.
ev_op1 : ev E1 V1 -> ev (op1 E1) (op1 V1).
comp_op1 : conc C1 cnil C -> comp _ _ D1 C1 -> comp _ _ (ev_op1 D1) C. dv : ev (inc (inc lit)) (inc (inc lit)) = ev/s (ev/s ev_z).
lab : nn -> type.
mk : {x : nn} lab x.
holds : {m} lab m -> type.

used : holds _ (mk (add z)).
kk : nn -> type -> type.
