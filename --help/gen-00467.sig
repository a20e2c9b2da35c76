nn : type.
nz : nn.
suc : nn -> nn.
m : nn = suc (suc nz).

k : nn = suc nz.
exp : type.
ez : exp.
ss : exp -> exp.
ev : exp -> exp -> type. ev_z : ev ez ez.
evs : ev E V -> ev (ss E) (ss V).

code : type.
cnil : code. op : exp -> code -> code.
app : code -> code -> code -> type.

app_nil : app cnil C C.
apo : app C1 C2 C3 -> app (op E C1) C2 (op E C3).
comp : {e : exp} {v : exp} ev e v -> code -> type. comp_z : comp _ _ ev_z (op ez cnil).
ccs : app C1 (op ez cnil) C -> comp _ _ D1 C1 -> comp _ _ (evs D1) C. f1 : exp -> exp.
ev/f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).
comp/f1 : app C1 cnil C -> comp _ _ D1 C1 -> comp _ _ (ev/f1 D1) C.   %% comment
run : ev (ss ez) (ss ez) = evs ev_z.
color : type.
ff : color.
k2 : color -> color -> nn = [a] [w] nz.
