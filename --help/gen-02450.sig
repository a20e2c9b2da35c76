nat : type.
nz : nat.

ns : nat -> nat.
add : nat -> nat -> nat -> type.
add_z : add nz N N.
add/s : add M N P -> add (ns M) N (ns P).
pf : add nz nz nz = add_z.

one+one : add (ns nz) (ns (ns nz)) (ns (ns (ns nz))) = add/s add_z.

tm : type.
zz : tm.
inc : tm -> tm.   %% comment
ev : tm -> tm -> type.   %% comment
{ evz : ev zz zz.
evs : ev E V -> ev (inc E) (inc V).
prog : type.

halt : prog.

op : tm -> prog -> prog.
app : prog -> prog -> prog -> type.
apn : app halt C C.
apo : app C1 C2 C3 -> app (op E C1) C2 (op E C3).   %% comment
comp : ev E V -> prog -> type.
comp/z : comp evz (op zz halt).
ccs : app C1 (op zz halt) C -> comp D1 C1 -> comp (evs D1) C.
f1 : tm -> tm.
ev/f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).
comp_f1 : app C1 halt C -> comp D1 C1 -> comp (ev/f1 D1) C.
f2 : tm -> tm -> tm. ev_f2 : ev E1 V1 -> ev E2 V2 -> ev (f2 E1 E2) (f2 V1 V2).
comp_f2 : app C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (ev_f2 D1 D2) C. ev1 : ev (inc (inc zz)) (inc (inc zz)) = evs (evs evz). mark : nat -> type.
tagged : {x} mark x.
holds : {y} mark y -> type. used : holds _ (tagged (ns nz)).
