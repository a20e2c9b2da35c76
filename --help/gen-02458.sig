%% random signature, 29 declarations
nn : type.
z : nn.

s : nn -> nn.
e : type.
zz : e. es : e -> e.
ev : e -> e -> type. ev_z : ev zz zz.
ev_s : ev E V -> ev (es E) (es V).

code : type.
halt : code.
op : e -> code -> code.
app : code -> code -> code -> type. app/n : app halt C C.
apo : app C1 C2 C3 -> app (op E C1) C2 (op E C3).
cc : ev E V -> code -> type.
ccz : cc ev_z (op zz halt).
ccs : app C1 (op zz halt) C -> cc D1 C1 -> cc (ev_s D1) C.
t1 : e -> e.
ev/t1 : ev E1 V1 -> ev (t1 E1) (t1 V1). comp_t1 : app C1 halt C -> cc D1 C1 -> cc (ev/t1 D1) C.
dv : ev (es zz) (es zz) = ev_s ev_z.
{ tree : type.
tt : nn -> tree -> tree.
red : tree.
h : nn -> tree = [a] tt a red.
k : tree -> tree = [a] red.
k2 : tree -> tree -> nn = [y] [y] z. k3 : nn = s z.
