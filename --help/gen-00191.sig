%% random signature, 31 declarations
peano : type.
o : peano.
suc : peano -> peano.
three : peano = o.
k : peano = o.
tm : type.
zz : tm.
ss : tm -> tm.
ev : tm -> tm -> type.
ev/z : ev zz zz. ev/s : ev E V -> ev (ss E) (ss V).
code : type.
cnil : code.
push : tm -> code -> code.
conc : code -> code -> code -> type.
apn : conc cnil C C.
conc/o : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).
comp : ev E V -> code -> type.   %% comment
ccz : comp ev/z (push zz cnil).
ccs : conc C1 (push zz cnil) C -> comp D1 C1 -> comp (ev/s D1) C.
f1 : tm -> tm.
ev/f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).
comp_f1 : conc C1 cnil C -> comp D1 C1 -> comp (ev/f1 D1) C.
t2 : tm -> tm -> tm.
ev_t2 : ev E1 V1 -> ev E2 V2 -> ev (t2 E1 E2) (t2 V1 V2).
comp/t2 : conc C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (ev_t2 D1 D2) C.
dv : ev zz zz = ev/z.
lab : peano -> type.
lbl : {x : peano} lab x.
use : {y} lab y -> type. hd : use _ (lbl o).
