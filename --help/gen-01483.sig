%% random signature, 28 declarations
nat : type.
nz : nat.
s : nat -> nat.
two : nat = nz.
one : nat = nz.
one2 : nat = s (s (s (s two))). exp : type.
zz : exp.
es : exp -> exp.
step : exp -> exp -> type.
evz : step zz zz.
step/s : step E V -> step (es E) (es V).   %% comment
prog : type.
halt : prog.
op : exp -> prog -> prog.
app : prog -> prog -> prog -> type.
app/n : app halt C C.
app_op : app C1 C2 C3 -> app (op E C1) C2 (op E C3).

cc : step E V -> prog -> type.
cc/z : cc evz (op zz halt).
ccs : app C1 (op zz halt) C -> cc D1 C1 -> cc (step/s D1) C.
f1 : exp -> exp.
ev_f1 : step E1 V1 -> step (f1 E1) (f1 E1).
comp_f1 : app C1 halt C -> cc D1 C1 -> cc (ev_f1 D1) C.
f2 : exp -> exp -> exp.
ev_f2 : step E1 V1 -> step E2 V2 -> step (f2 E1 E2) (f2 V2 V1). comp_f2 : app C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (ev_f2 D1 D2) C.
ev1 : step (es zz) (es (es zz)) = step/s evz.

