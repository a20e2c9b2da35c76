%% random signature, 26 declarations
nn : type.
z : nn.
succ : nn -> nn.

tm : type. zz : tm.   %% comment
inc : tm -> tm.
ev : tm -> tm -> type.
ev_z : ev zz zz.
ev/s : ev E V -> ev (inc E) (inc V). prog : type.
cnil : prog.
ins : tm -> prog -> prog.
cat : prog -> prog -> prog -> type.
cat_nil : cat cnil C C.
cat/o : cat C1 C2 C3 -> cat (ins E C1) C2 (ins E C3). comp : {a : tm} {b : tm} ev a b -> prog -> type.
comp/z : comp _ _ ev_z (ins zz cnil).   %% comment
comp_s : cat C1 (ins zz cnil) C -> comp _ _ D1 C1 -> comp _ _ (ev/s D1) C.
op1 : tm -> tm.
ev_op1 : ev E1 V1 -> ev (op1 E1) (op1 V1).
comp/op1 : cat C1 cnil C -> comp _ _ D1 C1 -> comp _ _ (ev_op1 D1) C.
run : ev (inc zz) (inc zz) = ev/s ev_z.
id : nn -> nn -> type.
id/refl : {m : nn} id m m.   %% comment
e : id z z = id/refl _.
many : nn z.
