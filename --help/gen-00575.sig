%% random signature, 44 declarations
nn : type. nz : nn.

ns : nn -> nn.
colist : cotype. scons : nn -> colist -> colist.   %% comment
odds : colist = odds2.
odds2 : colist = scons (ns (ns nz)) odds.
odds3 : colist = a. a : colist = scons (ns nz) ones.
ones : colist = odds3.   %% comment
ones2 : colist = st.
st : colist = evens. evens : colist = scons (ns (ns nz)) ones2.
pre : colist -> colist = [y] scons nz y.
loop : colist = pre loop.
exp : type.
lit : exp.
es : exp -> exp.
step : exp -> exp -> type.
ev_z : step lit lit.
evs : step E V -> step (es E) (es V). prog : type.
cnil : prog.
op : exp -> prog -> prog.
app : prog -> prog -> prog -> type.
app_nil : app cnil C C.
apo : app C1 C2 C3 -> app (op E C1) C2 (op E C3).
cc : step E V -> prog -> type.
ccz : cc ev_z (op lit cnil).   %% comment
comp_s : app C1 (op lit cnil) C -> cc D1 C1 -> cc (evs D1) C.
op1 : exp -> exp.
ev_op1 : step E1 V1 -> step (op1 E1) (op1 V1).
cc/op1 : app C1 cnil C -> cc D1 C1 -> cc (ev_op1 D1) C.
op2 : exp -> exp -> exp.   %% comment
ev_op2 : step E1 V1 -> step E2 V2 -> step (op2 E1 E2) (op2 V1 V2).
comp_op2 : app C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (ev_op2 D1 D2) C.
f3 : exp -> exp -> exp -> exp.
step/f3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (f3 E1 E2 E3) (f3 V1 V2 V3).
comp_f3 : app C1 C2 A2 -> app A2 C3 C -> cc D3 C3 -> cc D2 C2 -> cc D1 C1 -> cc (step/f3 D1 D2 D3) C.
dv : step (es lit) (es lit) = evs ev_z.
color : type.

ff : nn -> nn -> color.
def : color -> color -> nn = [w] [x] nz.
f : nn -> color -> color = [x] [w] w.
