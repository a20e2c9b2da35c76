%% random signature, 38 declarations
nn : type.
o : nn.
s : nn -> nn.
two : nn = o.
c : nn = s (s o).
one : nn = s (s (s o)).
vec : nn -> type.
vn : vec o.
vcons : nn -> vec N2 -> vec (s N2).
ys : vec two = vn.
cat : vec M -> vec Nx -> vec P -> type. cat/nil : cat vn V V.
cat/c : cat V W U -> cat (vcons X V) W (vcons X U).
apd : cat (vcons (s (s o)) (vcons o vn)) vn (vcons (s (s o)) (vcons o vn)) = cat/c (cat/c cat/nil).
grow : {n : nn} vec n -> vec (s n) = [n] [w] vcons (s (s o)) w.
gv : vec (s (s o)) = grow (s o) (vcons (s o) vn).
tm : type.
lit : tm.
es : tm -> tm.
step : tm -> tm -> type.
step/z : step lit lit.

evs : step E V -> step (es E) (es V). code : type.
halt : code.
ins : tm -> code -> code.
app : code -> code -> code -> type.
apn : app halt C C.
app_op : app C1 C2 C3 -> app (ins E C1) C2 (ins E C3).
cc : step E V -> code -> type.
comp_z : cc step/z (ins lit halt).
ccs : app C1 (ins lit halt) C -> cc D1 C1 -> cc (evs D1) C.
f1 : tm -> tm.
ev_f1 : step E1 V1 -> step (f1 E1) (f1 V1). cc/f1 : app C1 halt C -> cc D1 C1 -> cc (ev_f1 D1) C.
dv : step (es lit) (es lit) = evs step/z.
def : nn -> nn -> nn = [b] [x] b.
h : nn -> nn = [w] o.
def2 : nn -> nn -> nn = [w] [y] def y w.
