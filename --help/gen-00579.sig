%% random signature, 31 declarations
num : type.
o : num.
ns : num -> num.
one : num = ns o.
three : num = ns o.
k : num = ns (ns (ns (ns o))).   %% comment
f : num -> num = [v] ns v.
plus2 : num -> num = [y] ns (f y).
tm : type.
ez : tm.
es : tm -> tm. ev : tm -> tm -> type. ev_z : ev ez ez.
ev_s : ev E V -> ev (es E) (es V).
prog : type.
halt : prog.
push : tm -> prog -> prog.
app : prog -> prog -> prog -> type.
app/n : app halt C C.
app/o : app C1 C2 C3 -> app (push E C1) C2 (push E C3).
cc : {e : tm} {v : tm} ev e v -> prog -> type.
ccz : cc _ _ ev_z (push ez halt).
cc/s : app C1 (push ez halt) C -> cc _ _ D1 C1 -> cc _ _ (ev_s D1) C.
op1 : tm -> tm.
ev_op1 : ev E1 V1 -> ev (op1 E1) (op1 V1).   %% comment
comp_op1 : app C1 halt C -> cc _ _ D1 C1 -> cc _ _ (ev_op1 D1) C.
run : ev ez ez = ev_z.
lab : num -> type.

lbl : {x} lab x.
holds : {y} lab y -> type.
ok1 : holds (f o) (lbl o).
