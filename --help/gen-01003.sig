%% random signature, 35 declarations
peano : type.
nz : peano.
s : peano -> peano.
pl : peano -> peano -> peano -> type.

pl_z : pl nz N2 N2.
ps : pl M N P2 -> pl (s M) N (s P2).
der : pl nz (s (s nz)) (s (s nz)) = pl_z.
dbl : peano -> peano -> type.
dbl/i : pl N' N' Mx -> dbl N' Mx.
db : dbl (s nz) (s (s nz)) = dbl/i (ps pl_z).   %% comment
tm : type.
lit : tm.
inc : tm -> tm.
ev : tm -> tm -> type.
evz : ev lit lit.
ev_s : ev E V -> ev (inc E) (inc V).
prog : type.

cnil : prog. op : tm -> prog -> prog.
app : prog -> prog -> prog -> type.

app_nil : app cnil C C.
apo : app C1 C2 C3 -> app (op E C1) C2 (op E C3).
comp : ev E V -> prog -> type.
comp_z : comp evz (op lit cnil).
comp_s : app C1 (op lit cnil) C -> comp D1 C1 -> comp (ev_s D1) C.
f1 : tm -> tm.   %% comment
ev/f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).
comp_f1 : app C1 cnil C -> comp D1 C1 -> comp (ev/f1 D1) C.
ev1 : ev lit lit = evz.
cmp : comp evz (op lit cnil) = comp_z.
lab : peano -> type.
lbl : {n} lab n.
chk : {m} lab m -> type.
used : chk _ (lbl (s (s nz))).
free : lab _. 